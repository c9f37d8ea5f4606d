#pragma once

#include "ads/views/NativeAdPanelBase.h"
#include "ads/views/NativeAdPanelLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class RectTransform;
}

namespace NqToolKit {

// The native-ad panel's view: a holder carrying the panel component and its animator, and under it
// the container with the main image (inside its mask), icon, AdChoices mark, headline, advertiser,
// rating row and call-to-action button.
class NativeAdPanelLayout {
public:
    // The holder is made inactive, laid out and wired, then activated, so the panel's creation
    // sees its views.
    template <typename Panel>
    static Panel& Build(engine::Transform& parent, const NativeAdPanelLook& look) {
        engine::GameObject& holder = MakeHolder(parent, look);
        Panel& panel = holder.AddComponent<Panel>();
        LayOut(panel, holder, look);
        holder.SetActive(true);
        return panel;
    }

    // The mask rectangle around the main image.
    static engine::RectTransform* ContentImageMaskOf(const NativeAdPanelBase& panel);

private:
    static engine::GameObject& MakeHolder(engine::Transform& parent, const NativeAdPanelLook& look);
    static void LayOut(NativeAdPanelBase& panel, engine::GameObject& holder, const NativeAdPanelLook& look);
};

}  // namespace NqToolKit
