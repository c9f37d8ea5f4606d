/*
 * Names an adapter by casting it across to its component side, for example "Ads (CustomAppLovin)",
 * or falls back to "adapter".
 */
#include "ads/front/AdapterText.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

std::string AdapterText(NqToolKit::ICustomAds* adapter) {
    if (const auto* component = dynamic_cast<const engine::Component*>(adapter)) {
        return component->GetGameObject().Name() + " (" + component->TypeName() + ")";
    }
    return "adapter";
}
