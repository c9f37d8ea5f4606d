/*
 * Shows the container once the panel holds ad data; without data the call changes nothing, so a
 * full-screen ad's closing cannot reveal an empty panel.
 */
#include "ads/views/nqtoolkit/NativeAdPanel.h"

#include "ads/views/NativeAdPanelLayout.h"

namespace NqToolKit {

void NativeAdPanel::OnShow() {
    engine::GameObject* container = ContainerObj.Get();
    if (container && currentData) container->SetActive(true);
}

NativeAdPanel& NativeAdPanel::Build(engine::Transform& parent, const NativeAdPanelLook& look) {
    return NativeAdPanelLayout::Build<NativeAdPanel>(parent, look);
}

}  // namespace NqToolKit
