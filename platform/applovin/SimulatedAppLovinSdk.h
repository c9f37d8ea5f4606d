#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/applovin/AppLovinBannerState.h"
#include "platform/applovin/AppLovinLoadScript.h"
#include "platform/applovin/AppLovinShowScript.h"
#include "platform/applovin/IAppLovinSdk.h"
#include "platform/core/Deferred.h"
#include "platform/core/FullScreenSlot.h"

namespace platform {

// The mediation network as the game meets it: ads load, fail, display, pay and close as the scripts
// say, each answer on a later frame by the engine's real-time clock. Unscripted loads fill and
// unscripted shows display for 5 s and grant the reward.
class SimulatedAppLovinSdk : public IAppLovinSdk {
public:
    static constexpr double DEFAULT_BANNER_REFRESH_SECONDS = 30;

    void SetVerboseLogging(bool enabled) override { verbose_ = enabled; }
    void SetTestDeviceAdvertisingIds(std::vector<std::string> ids) override { testDeviceIds_ = std::move(ids); }
    void SetSdkKey(std::string key) override { sdkKey_ = std::move(key); }
    void Initialize() override;
    engine::Event<const AppLovinSdkConfiguration&>& OnInitialized() override { return onInitialized_; }
    AppLovinSdkConfiguration Configuration() const override { return configuration_; }
    void SetCreativeDebuggerEnabled(bool enabled) override { creativeDebugger_ = enabled; }
    void ShowMediationDebugger() override { ++mediationDebuggerShown_; }
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    bool IsTablet() const override { return tablet_; }
    void LoadAd(AppLovinAdKind kind, const std::string& adUnitId) override;
    bool IsAdReady(AppLovinAdKind kind, const std::string& adUnitId) const override;
    void ShowAd(AppLovinAdKind kind, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId, AppLovinBannerPosition position) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    // Hiding or destroying a banner that was never created throws, as the device binding does.
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    AppLovinAdEvents& Events(AppLovinAdKind kind) override { return events_.at(Index(kind)); }

    // ---- driver: scripts
    // The next loads of the kind (banners: each banner load) answer so, in order; then the standing one.
    void ScriptLoad(AppLovinAdKind kind, AppLovinLoadScript script) { loadScripts_[Index(kind)].push_back(script); }
    void SetStandingLoad(AppLovinAdKind kind, AppLovinLoadScript script) { standingLoad_[Index(kind)] = script; }
    void ScriptShow(AppLovinAdKind kind, AppLovinShowScript script) { showScripts_[Index(kind)].push_back(script); }
    void SetStandingShow(AppLovinAdKind kind, AppLovinShowScript script) { standingShow_[Index(kind)] = script; }
    void SetInitializationLatency(double seconds) { initSeconds_ = seconds; }
    void SetConfiguration(AppLovinSdkConfiguration configuration) { configuration_ = std::move(configuration); }
    void SetTablet(bool tablet) { tablet_ = tablet; }
    // None: a banner loads only when created or refreshed by the driver.
    void SetBannerRefreshSeconds(std::optional<double> seconds) { bannerRefreshSeconds_ = seconds; }

    // ---- driver: the ad on screen and the banner
    // Ends the full-screen ad on screen on the next frame (a rewarded one grants as its script says).
    void CloseShownAd();
    // A person at the window closes full-screen ads: they stay on screen until CloseShownAd.
    void SetPlayerCloses(bool playerCloses) { playerCloses_ = playerCloses; }
    // The kind and the ad on screen, or none.
    std::optional<AppLovinAdKind> ShownKind() const;
    const AppLovinAdInfo* ShownInfo() const { return shown_ ? &shown_->info : nullptr; }
    // The banners on screen: ad unit and state.
    std::vector<std::pair<std::string, AppLovinBannerState>> VisibleBanners() const;
    void ClickShownAd();
    bool IsShowingAd() const { return shown_.has_value(); }
    void RefreshBanner(const std::string& adUnitId);
    void ClickBanner(const std::string& adUnitId);

    // ---- driver: what the game asked
    int LoadCount(AppLovinAdKind kind) const { return loads_[Index(kind)]; }
    int ShowCount(AppLovinAdKind kind) const { return shows_[Index(kind)]; }
    const std::string& LastShowPlacement(AppLovinAdKind kind) const { return lastPlacement_[Index(kind)]; }
    bool IsInitializeCalled() const { return initializeCalls_ > 0; }
    bool IsInitialized() const { return initialized_; }
    bool VerboseLogging() const { return verbose_; }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds_; }
    const std::string& SdkKey() const { return sdkKey_; }
    bool CreativeDebuggerEnabled() const { return creativeDebugger_; }
    int MediationDebuggerShown() const { return mediationDebuggerShown_; }
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    std::optional<bool> IsAgeRestrictedUser() const { return ageRestricted_; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    // None when no banner of that ad unit was ever created.
    std::optional<AppLovinBannerState> Banner(const std::string& adUnitId) const;

private:
    static constexpr std::size_t KINDS = 4;
    using Slot = std::pair<AppLovinAdKind, std::string>;
    struct Ad {
        bool loading = false;
        bool ready = false;
        AppLovinAdInfo info;
    };
    struct Shown {
        AppLovinAdKind kind;
        std::string adUnitId;
        AppLovinAdInfo info;
        AppLovinShowScript script;
        int serial = 0;
        FullScreenSlot::Hold screen;
    };
    struct LiveBanner {
        AppLovinBannerState state;
        int loadSerial = 0;
    };

    static std::size_t Index(AppLovinAdKind kind) { return static_cast<std::size_t>(kind); }
    AppLovinLoadScript NextLoad(AppLovinAdKind kind);
    AppLovinShowScript NextShow(AppLovinAdKind kind);
    void AnswerLoad(AppLovinAdKind kind, const std::string& adUnitId, const AppLovinLoadScript& script);
    void FailDisplay(AppLovinAdKind kind, const std::string& adUnitId, AppLovinError error, AppLovinAdInfo info);
    void Display(int serial);
    void EndShow(int serial);
    LiveBanner* FindBanner(const std::string& adUnitId);
    void StartBannerLoad(const std::string& adUnitId);
    void AnswerBannerLoad(const std::string& adUnitId, int serial, const AppLovinLoadScript& script);
    void Verbose(const std::string& line) const;

    bool playerCloses_ = false;
    std::array<AppLovinAdEvents, KINDS> events_;
    engine::Event<const AppLovinSdkConfiguration&> onInitialized_;
    std::array<std::deque<AppLovinLoadScript>, KINDS> loadScripts_;
    std::array<AppLovinLoadScript, KINDS> standingLoad_{};
    std::array<std::deque<AppLovinShowScript>, KINDS> showScripts_;
    std::array<AppLovinShowScript, KINDS> standingShow_{};
    std::array<int, KINDS> loads_{};
    std::array<int, KINDS> shows_{};
    std::array<std::string, KINDS> lastPlacement_;
    std::map<Slot, Ad> ads_;
    std::optional<Shown> shown_;
    int showSerial_ = 0;
    std::map<std::string, LiveBanner> banners_;
    std::optional<double> bannerRefreshSeconds_ = DEFAULT_BANNER_REFRESH_SECONDS;
    double initSeconds_ = 0.3;
    int initializeCalls_ = 0;
    bool initialized_ = false;
    AppLovinSdkConfiguration configuration_{"US"};
    bool verbose_ = false;
    std::vector<std::string> testDeviceIds_;
    // Kept for the session it identifies; written nowhere.
    std::string sdkKey_;
    bool creativeDebugger_ = false;
    int mediationDebuggerShown_ = 0;
    std::optional<bool> hasUserConsent_;
    std::optional<bool> ageRestricted_;
    std::optional<bool> doNotSell_;
    bool tablet_ = false;
    Deferred deferred_;
};

}  // namespace platform
