#pragma once

#include <memory>
#include <vector>

#include "platform/admob/IMobileAds.h"
#include "platform/admob/SimulatedAdServer.h"
#include "platform/admob/SimulatedBannerView.h"
#include "platform/admob/SimulatedFullScreenAd.h"
#include "platform/admob/SimulatedNativeAd.h"
#include "platform/core/Deferred.h"

namespace platform {

// The network's SDK over the simulated ad server; deterministic under the engine's clock.
class SimulatedMobileAds : public IMobileAds {
public:
    static constexpr int SCREEN_WIDTH_DP = 360;

    SimulatedMobileAds();

    void SetRequestConfiguration(const RequestConfiguration& configuration) override { configuration_ = configuration; }
    const RequestConfiguration& GetRequestConfiguration() const override { return configuration_; }
    void SetPauseAppOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void SetRaiseEventsOnMainThread(bool mainThread) override { mainThread_ = mainThread; }
    void Initialize(std::function<void(const InitializationStatus&)> done) override;
    void LoadFullScreen(FullScreenAd::Kind kind, const std::string& adUnitId, const AdRequest& request,
                        LoadCallback done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, const AdSize& size,
                                             AdPosition position) override;
    void LoadNative(const std::string& adUnitId, const AdRequest& request, NativeAdHandlers handlers) override;
    int ScreenWidthDp() const override { return SCREEN_WIDTH_DP; }

    // Driver.
    SimulatedAdServer& Server() { return *server_; }
    void SetInitializationStatus(InitializationStatus status) { status_ = std::move(status); }
    void SetInitializationFrames(int frames) { initFrames_ = frames; }
    int InitializeCount() const { return initializeCount_; }
    bool PausesAppOnBackground() const { return pauseOnBackground_; }
    bool RaisesEventsOnMainThread() const { return mainThread_; }
    // The full-screen ad on screen, or none.
    SimulatedFullScreenAd* OnScreen() const;
    // The last banner view created and not yet released by its holder, or none.
    SimulatedBannerView* LastBanner() const;
    int BannersCreated() const { return static_cast<int>(banners_.size()); }
    SimulatedNativeAd* LastNative() const;
    // A person at the window closes full-screen ads: they stay on screen until UserCloses.
    void SetPlayerCloses(bool playerCloses) { playerCloses_ = playerCloses; }
    // Pixels per density-independent pixel of the engine's screen.
    static float Density();

private:
    static AdFormat FormatOf(FullScreenAd::Kind kind);

    std::shared_ptr<SimulatedAdServer> server_ = std::make_shared<SimulatedAdServer>();
    RequestConfiguration configuration_;
    InitializationStatus status_;
    int initFrames_ = 1;
    int initializeCount_ = 0;
    bool pauseOnBackground_ = false;
    bool mainThread_ = false;
    bool playerCloses_ = false;
    std::vector<std::weak_ptr<SimulatedFullScreenAd>> fullScreen_;
    std::vector<std::weak_ptr<SimulatedBannerView>> banners_;
    std::weak_ptr<SimulatedNativeAd> native_;
    Deferred deferred_;
};

}  // namespace platform
