#pragma once

#include "ads/views/NativeAdPanelBase.h"
#include "ads/views/NativeAdPanelLook.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace RkMobileAds {

// The game's twin of the toolkit's native-ad panel: it is shown only once a fill has changed the
// call-to-action text away from the placeholder it was made with.
class NativeAdPanel : public NqToolKit::NativeAdPanelBase {
public:
    // Not used.
    engine::WeakRef<engine::RectTransform> ContentImageMask;

    void OnShow() override;
    bool IsHaveAdsData() const;

    static NativeAdPanel& Build(engine::Transform& parent, const NqToolKit::NativeAdPanelLook& look);
};

}  // namespace RkMobileAds
