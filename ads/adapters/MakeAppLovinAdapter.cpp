/*
 * Attaches a CustomAppLovin component to the given object and returns it as an ICustomAds.
 */
#include "ads/adapters/MakeAppLovinAdapter.h"

#include "ads/adapters/CustomAppLovin.h"
#include "engine/core/GameObject.h"

namespace NqToolKit {

ICustomAds* MakeAppLovinAdapter(engine::GameObject& object) { return &object.AddComponent<CustomAppLovin>(); }

}  // namespace NqToolKit
