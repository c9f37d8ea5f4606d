/*
 * Shows or hides the container by comparing the call-to-action label with the text kept at
 * creation, not by looking at currentData.
 */
#include "ads/views/rkmobileads/NativeAdPanel.h"

#include "ads/views/NativeAdPanelLayout.h"

namespace RkMobileAds {

void NativeAdPanel::OnShow() {
    if (engine::GameObject* container = ContainerObj.Get()) container->SetActive(IsHaveAdsData());
}

// A missing label counts as no data, so OnShow then hides the container.
bool NativeAdPanel::IsHaveAdsData() const {
    const engine::Label* cta = CallToActionText.Get();
    return cta && cta->Text() != constCTAText;
}

NativeAdPanel& NativeAdPanel::Build(engine::Transform& parent, const NqToolKit::NativeAdPanelLook& look) {
    NativeAdPanel& panel = NqToolKit::NativeAdPanelLayout::Build<NativeAdPanel>(parent, look);
    panel.ContentImageMask = NqToolKit::NativeAdPanelLayout::ContentImageMaskOf(panel);
    return panel;
}

}  // namespace RkMobileAds
