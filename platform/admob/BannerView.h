#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "platform/admob/AdError.h"
#include "platform/admob/AdRequest.h"
#include "platform/admob/AdValue.h"
#include "platform/admob/ResponseInfo.h"

namespace platform {

// A banner view anchored at the top or bottom of the screen. A loaded view is on screen until hidden.
class BannerView {
public:
    virtual ~BannerView() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    // 0 before the size is known.
    virtual float GetHeightInPixels() const = 0;
    virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    engine::Event<> OnLoaded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdValue&> OnPaid;
    engine::Event<> OnClicked;
    engine::Event<> OnImpression;
};

}  // namespace platform
