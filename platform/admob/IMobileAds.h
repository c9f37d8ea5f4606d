#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/admob/AdError.h"
#include "platform/admob/AdPosition.h"
#include "platform/admob/AdRequest.h"
#include "platform/admob/AdSize.h"
#include "platform/admob/BannerView.h"
#include "platform/admob/FullScreenAd.h"
#include "platform/admob/InitializationStatus.h"
#include "platform/admob/NativeAdHandlers.h"
#include "platform/admob/RequestConfiguration.h"

namespace platform {

// The first ad network's SDK. Every answer comes back on the main thread at a later frame.
class IMobileAds {
public:
    // Either an ad or an error.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const AdError* error)>;

    virtual ~IMobileAds() = default;

    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual const RequestConfiguration& GetRequestConfiguration() const = 0;
    virtual void SetPauseAppOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool mainThread) = 0;
    virtual void Initialize(std::function<void(const InitializationStatus&)> done) = 0;

    virtual void LoadFullScreen(FullScreenAd::Kind kind, const std::string& adUnitId, const AdRequest& request,
                                LoadCallback done) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, const AdSize& size,
                                                     AdPosition position) = 0;
    virtual void LoadNative(const std::string& adUnitId, const AdRequest& request, NativeAdHandlers handlers) = 0;
    // The device's screen width in density-independent pixels, for adaptive banners.
    virtual int ScreenWidthDp() const = 0;
};

}  // namespace platform
