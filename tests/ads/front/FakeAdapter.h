#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/AdEventData.h"
#include "ads/settings/ICustomAds.h"
#include "ads/settings/SupportedAdTypes.h"
#include "ads/settings/SupportedAdvertisers.h"
#include "engine/core/Component.h"

namespace vestique_test {

// A network adapter whose ads load, fail, show and pay as the test scripts them. It reports to the
// front's handlers at once, as an adapter that calls the front from its callbacks does.
class FakeAdapter : public engine::Component, public NqToolKit::ICustomAds {
public:
    void Configure(NqToolKit::SupportedAdvertisers network) { this->network = network; }

    // ---- the contract
    void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                       const std::vector<NqToolKit::PlatformSettings>& platformSettings) override;
    void LoadNativeAd() override { Note("LoadNativeAd"); }
    bool IsNativeAdAvailable() override { return nativeReady; }
    void NativeAdRegisterGameObject(engine::GameObject& obj) override;
    void NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj) override;
    std::optional<NativeAdData> GetNativeAdData() override;
    bool IsAppOpenAvailable() override;
    void ShowAppOpenAd() override;
    void ShowAppOpenAd(Action onClosed) override;
    bool IsRewardVideoAvailable() override { return rewardedReady; }
    void ShowRewardVideo(BoolAction onComplete) override;
    void ShowRewardVideo(BoolAction onComplete, const std::string& placement) override;
    bool IsInterstitialAvailable() override { return interstitialReady; }
    void ShowInterstitial(Action onClosed) override;
    void ShowInterstitial(Action onClosed, const std::string& placement) override;
    void ShowInterstitial(TextAction onClosed) override;
    bool IsBannerAvailable() override { return bannerAvailable; }
    void ShowBanner(BoolAction displayResult) override;
    void HideBanner() override { Note("HideBanner"); }
    void ForceReloadBanner() override { Note("ForceReloadBanner"); }
    void DestroyBanner() override { Note("DestroyBanner"); }
    bool BannerAlreadyUsed() override { return bannerUsed; }
    void ResetBannerUsage() override { bannerUsed = false; }
    bool IsMrecAvailable() override { return mrecReady; }
    void ShowMRec() override { Note("ShowMRec"); }
    void HideMRec() override { Note("HideMRec"); }
    void DestroyMrec() override { Note("DestroyMrec"); }
    void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
    bool HasBuiltInConsentWindow() override { return hasBuiltInConsent; }
    void ShowBuiltInConsentWindow(Action consentPopupClosed) override;
    float BannerHeight() override { return bannerHeight; }

    // ---- the network's side, as scripted by the test
    // The full-screen ad on screen opens, closes, fails or pays.
    void Open(SupportedAdTypes adType);
    void Close(SupportedAdTypes adType);
    void FailShow(SupportedAdTypes adType, const std::string& error);
    void EarnReward();
    // Revenue first to the revenue sink, then as a "paid" step.
    void Pay(SupportedAdTypes adType, double value);
    // The banner result held back by a banner that does not answer at once.
    void AnswerBanner(bool shown);
    void CloseConsentForm();

    // Calls in order, as "Operation" or "Operation:detail".
    int Count(const std::string& call) const;
    // Every record reported to the front, as its handlers left it.
    std::vector<AdEventData> reported;

    NqToolKit::SupportedAdvertisers network = NqToolKit::SupportedAdvertisers::Admob;
    bool interstitialReady = false;
    bool rewardedReady = false;
    bool appOpenReady = false;
    bool bannerAvailable = false;
    bool nativeReady = false;
    bool mrecReady = false;
    bool hasBuiltInConsent = false;
    // The banner's display result given at once; none holds it until AnswerBanner.
    std::optional<bool> bannerAnswer = true;
    // Ready again after a close, as adapters load the next ad at once.
    bool reloadsAfterClose = true;
    float bannerHeight = 0;
    bool bannerUsed = false;
    int appOpenChecks = 0;
    std::vector<std::string> calls;
    std::vector<UserConsent> initConsent;
    Action consentClosed;
    Action closeAction;
    BoolAction rewardAction;
    TextAction textCloseAction;
    BoolAction bannerResult;
    std::string lastPlacement;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
    AdEventData Make(const std::string& action) const;
    void Report(SupportedAdTypes adType, const std::string& action, AdEventData& data);
    void RunClose(SupportedAdTypes adType);
};

}  // namespace vestique_test
