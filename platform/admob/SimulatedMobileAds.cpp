/*
 * Stands in for the ads SDK by turning each load into a script from the shared ad server and
 * delivering the result through deferred_. A filled load builds the ad object, keeps a weak
 * reference for the driver, and passes ownership to the caller's callback. Banners differ:
 * CreateBanner returns the view at once, and the view does its own loading through the same
 * server. OnScreen, LastBanner and LastNative look the objects up for the driver.
 */
#include "platform/admob/SimulatedMobileAds.h"

#include "engine/device/Screen.h"

namespace platform {

SimulatedMobileAds::SimulatedMobileAds() {
    status_.adapters.push_back({"SimulatedMediationAdapter", InitializationStatus::Adapter::State::Ready, "Ready"});
}

void SimulatedMobileAds::Initialize(std::function<void(const InitializationStatus&)> done) {
    ++initializeCount_;
    deferred_.AfterFrames(initFrames_, [this, done = std::move(done)] {
        // The status is read when the answer arrives, so one set while initialization is pending
        // is the one reported.
        if (done) done(status_);
    });
}

AdFormat SimulatedMobileAds::FormatOf(FullScreenAd::Kind kind) {
    switch (kind) {
        case FullScreenAd::Kind::Rewarded: return AdFormat::Rewarded;
        case FullScreenAd::Kind::AppOpen: return AdFormat::AppOpen;
        default: return AdFormat::Interstitial;
    }
}

void SimulatedMobileAds::LoadFullScreen(FullScreenAd::Kind kind, const std::string& adUnitId, const AdRequest& request,
                                        LoadCallback done) {
    const AdFormat format = FormatOf(kind);
    // Whether the load fills is settled at the call; the show script and paid value are read
    // later, at delivery.
    const LoadScript script = server_->Serve(format, adUnitId, request);
    SimulatedAdServer::Deliver(deferred_, script, [this, kind, format, script, done = std::move(done)] {
        if (!script.fills) {
            if (done) done(nullptr, &script.error);
            return;
        }
        ShowScript show = server_->Show(format);
        // Changes only this ad's copy of the show script. It is fixed at delivery, so a later
        // SetPlayerCloses does not affect ads already loaded.
        if (playerCloses_) show.autoClose = false;
        auto ad = std::make_shared<SimulatedFullScreenAd>(
            kind, ResponseInfo{server_->NextResponseId(), script.adSourceName}, server_->PaidValue(format), show);
        // Only a weak reference is kept, so an ad that the callback does not hold on to is gone
        // after it.
        fullScreen_.push_back(ad);
        if (done) done(std::move(ad), nullptr);
    });
}

std::shared_ptr<BannerView> SimulatedMobileAds::CreateBanner(const std::string& adUnitId, const AdSize& size,
                                                             AdPosition position) {
    AdSize actual = size;
    // A negative width stands for the full screen width: -1 becomes 360. Other widths pass through
    // unchanged.
    if (actual.widthDp < 0) actual.widthDp = SCREEN_WIDTH_DP;
    auto view = std::make_shared<SimulatedBannerView>(server_, adUnitId, actual, position, Density());
    // Entries stay after their view is released, so BannersCreated counts every banner created.
    banners_.push_back(view);
    return view;
}

void SimulatedMobileAds::LoadNative(const std::string& adUnitId, const AdRequest& request, NativeAdHandlers handlers) {
    const LoadScript script = server_->Serve(AdFormat::Native, adUnitId, request);
    SimulatedAdServer::Deliver(deferred_, script, [this, script, handlers = std::move(handlers)] {
        if (!script.fills) {
            if (handlers.failed) handlers.failed(script.error);
            return;
        }
        auto ad = std::make_shared<SimulatedNativeAd>(
            server_->Native(), ResponseInfo{server_->NextResponseId(), script.adSourceName}, handlers);
        native_ = ad;
        if (handlers.loaded) handlers.loaded(std::move(ad));
    });
}

SimulatedFullScreenAd* SimulatedMobileAds::OnScreen() const {
    for (const auto& weak : fullScreen_) {
        // The returned pointer owns nothing and is valid only while another holder keeps the ad
        // alive.
        if (const auto ad = weak.lock(); ad && ad->IsOnScreen()) return ad.get();
    }
    return nullptr;
}

SimulatedBannerView* SimulatedMobileAds::LastBanner() const {
    // Searches from the newest back: with three banners created and the third released, it returns
    // the second.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        if (const auto view = it->lock()) return view.get();
    }
    return nullptr;
}

SimulatedNativeAd* SimulatedMobileAds::LastNative() const { return native_.lock().get(); }

float SimulatedMobileAds::Density() {
    // A screen 1080 pixels wide over 360 units gives a density of 3.
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(SCREEN_WIDTH_DP);
}

}  // namespace platform
