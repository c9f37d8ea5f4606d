#pragma once

#include "ads/settings/ICustomAds.h"

namespace engine {
class GameObject;
}

namespace NqToolKit {

// Adds the AppLovin MAX adapter to the front's object.
ICustomAds* MakeAppLovinAdapter(engine::GameObject& object);

}  // namespace NqToolKit
