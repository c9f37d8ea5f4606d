/*
 * Declares the component that stands between the game and the ad networks. Screens ask it to show
 * or hide ads, and it works through ICustomAds pointers, so it needs no knowledge of a particular
 * network's adapter. Adapters report back through the Handle methods, and listeners such as the
 * analytics forwarding hook into the public events. Network lists, settings, placements and show
 * times are shared state in public fields, while the reference to the current front lives in
 * private statics. The bridge adds its listeners before it calls Initialize and sets its
 * placements after it.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/front/AdOrder.h"
#include "ads/front/FullScreenCapping.h"
#include "ads/settings/AdAmazon.h"
#include "ads/settings/AdEventData.h"
#include "ads/settings/AdPaidData.h"
#include "ads/settings/AdSettings.h"
#include "ads/settings/Advertiser.h"
#include "ads/settings/BannerPosition.h"
#include "ads/settings/BannerType.h"
#include "ads/settings/ICustomAds.h"
#include "ads/settings/LoadAdsType.h"
#include "ads/settings/MrecPosition.h"
#include "ads/settings/NativeAdComponentType.h"
#include "ads/settings/NativeAdData.h"
#include "ads/settings/SupportedAdTypes.h"
#include "ads/settings/UserConsent.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "toolkit/analytics/LevelEvent.h"

namespace NqToolKit {
// A declaration is enough here, since the class is only taken by reference in
// ApplyRemoteOverrides.
class NqRemoteConfig;
}

// The ad front: owns the configured networks, decides which one serves each request, applies the
// timing rules and passes every ad event of the adapters on to its listeners.
class Advertisements : public engine::Component {
public:
    using Action = std::function<void()>;
    using BoolAction = std::function<void(bool)>;
    using TextAction = std::function<void(const std::string&)>;
    using AdEvent = engine::Event<AdEventData&>;
    // Adds the adapter component of a network to the front's object; none when it has no adapter.
    using AdapterFactory =
        std::function<NqToolKit::ICustomAds*(NqToolKit::SupportedAdvertisers, engine::GameObject&)>;

    // Instance gives this name to the object it creates, and AdapterText shows it for adapters
    // added to that object.
    static constexpr const char* OBJECT_NAME = "MobieAdsScripts";
    static constexpr const char* USER_CONSENT_KEY = "UserConsent";
    static constexpr const char* CCPA_CONSENT_KEY = "CcpaConsent";
    // The bridge sets this as the starting placement of the app-open, interstitial, native and
    // rewarded ads, right after Initialize.
    static constexpr const char* LOADING_PLACEMENT = "loaing|||start_init_ads";
    static constexpr const char* RESUME_PLACEMENT = "resume|||";
    static constexpr const char* UNKNOWN_NETWORK = "Unknown";
    static constexpr float LOADING_POPUP_TIMEOUT = 20;
    static constexpr float WAIT_WHEN_LOADING_STEP = 0.1f;
    static constexpr float BANNER_AGAIN_DELAY = 0.5f;
    static constexpr float DEFAULT_BANNER_HEIGHT = 100;
    static constexpr double PROBE_TIMEOUT_SECONDS = 3;
    // Counted in UTF-16 units, not bytes or characters: an accented letter such as é takes one
    // unit, though two bytes in UTF-8, and an emoji outside the basic plane takes two, so 45 of
    // those fill the limit.
    static constexpr std::size_t ERROR_MESSAGE_UNITS = 90;
    static constexpr int MAX_SORTING_ORDER = 32767;

    // On first use creates the persistent object "MobieAdsScripts" with the front.
    static Advertisements& Instance();
    // Forgets the front (a new run, or a test); the adapter factory stays.
    static void Reset();
    // How adapters are made; the default makes none, so the front runs without networks.
    static void SetAdapterFactory(AdapterFactory factory);

    // ---- start-up, consent, settings and network order
    void Initialize();
    void SetUserConsent(bool accept);
    void SetCCPAConsent(bool accept);
    void UpdateUserConsent();
    // The consent queries are static, so a caller can ask without holding a front.
    static bool UserConsentWasSet();
    static bool CCPAConsentWasSet();
    static UserConsent GetUserConsent();
    static UserConsent GetCCPAConsent();
    static bool ConsentWasSet(const std::string& key);
    static UserConsent GetConsent(const std::string& key);
    void CheckInternetAvailability(Action completeMethodSuccess, Action completeMethodFail);
    void LoadAdsManual();
    // Takes the raw JSON text, whereas UpdateSettings takes an order that AdOrder::FromJson has
    // already accepted.
    void SetAdOrder(std::string text);
    void LoadFile();
    void LoadRemoteConfigAdOrder();
    // Expects a parsed order. An empty list in it is valid and means that the ad type has no
    // network.
    void UpdateSettings(const AdOrder& adOrder);
    void ApplySettings();
    NqToolKit::ICustomAds* UseOrder(const std::vector<Advertiser>& advertisers, SupportedAdTypes adType) const;
    // These getters return the live lists, not copies. Take a copy before doing anything that may
    // refill them, because references and iterators to elements do not survive a reallocation.
    const std::vector<Advertiser>& GetAllAdvertisers() const { return allAdvertisers; }
    const std::vector<Advertiser>& GetBannerAdvertisers() const { return bannerAdvertisers; }
    const std::vector<Advertiser>& GetMrecAdvertisers() const { return mrecAdvertisers; }
    const std::vector<Advertiser>& GetInterstitialAdvertisers() const { return interstitialAdvertisers; }
    const std::vector<Advertiser>& GetRewardedAdvertisers() const { return rewardedAdvertisers; }
    // The network's Android row, or none when the network is not set up or has no such row.
    const NqToolKit::PlatformSettings* GetPlatformSettings(NqToolKit::SupportedAdvertisers supportedAdvertiser) const;
    void DisplayAdvertisers(const std::vector<Advertiser>& advertisers) const;
    static int IncreaseSortingOrder(int oldLayer);
    void LogDebugGameProces(std::string_view logname, std::string_view msg) const;
    void ImportAdSettings();

    // ---- full-screen shows, timing and capping
    void ShowInterstitial(const std::string& position, Action InterstitialClosed);
    // The callback's signature picks the overload: a lambda without parameters fits Action, and
    // one that takes a string fits TextAction. A bare nullptr fits both and does not compile, so
    // pass Action() or TextAction() to name the type.
    void ShowInterstitial(const std::string& position, TextAction InterstitialClosed);
    void ShowInterstitialWithPlacement(const std::string& adsPlacement, Action InterstitialClosed);
    // Names the network itself instead of leaving the choice to the front. The enum comes first,
    // which keeps this overload apart from the two above.
    void ShowInterstitial(NqToolKit::SupportedAdvertisers advertiser, const std::string& position,
                          Action InterstitialClosed);
    // The flag tells whether the reward was earned. The bridge runs the game's action on true and
    // does nothing on false, so a caller that must react to both needs to come here directly.
    void ShowRewardedVideo(const std::string& position, BoolAction CompleteMethod);
    // The callback comes before the placement here, the reverse of ShowRewardedVideo.
    void ShowRewardedVideoWithPlacement(BoolAction CompleteMethod, const std::string& adsPlacement);
    void ShowRewardedVideo(NqToolKit::SupportedAdvertisers advertiser, const std::string& position,
                           BoolAction CompleteMethod);
    void ShowAppOpenAd(const std::string& position);
    // The bridge's ShowAppOpen comes in here and passes its action on unwrapped, so an empty
    // action arrives empty.
    void ShowAppOpenAdWithNoConditions(const std::string& position, Action AppOpenAdClosed);
    void ShowAppOpenAdWithConditions(const std::string& position, Action AppOpenAdClosed);
    void ShowAppOpenWhenLoading(Action actionCompleted);
    // Reads a flag that starts false with each new front, so a new run starts again from "not
    // done".
    bool IsShowAppOpenWhenLoadingDone() const { return isShowedAppOpenWhenLoading; }
    void ShowInterstitialWhenLoading(Action actionCompleted);
    bool IsInterstitialAvailable() const;
    bool IsRewardVideoAvailable() const;
    bool IsAppOpenAvailable() const;
    NqToolKit::ICustomAds* GetInterstitialAdvertiser() const;
    bool CanShowInterstitial() const;
    bool CanShowOpenAd() const;
    void SkipTimeAppOpen();

    // Getter and setter share a name and differ by argument count. The bridge sets the value to
    // false after Initialize, and the loading screen turns it back on later.
    bool AllowShowAppOpenWhenAppPause() const { return allowShowAppOpenWhenAppPause; }
    void AllowShowAppOpenWhenAppPause(bool value) { allowShowAppOpenWhenAppPause = value; }
    // The placement getters return references to the stored strings, so a held reference shows the
    // next placement once a setter runs. Copy the text if the old one is still needed.
    const std::string& PositionShowInterstitial() const { return positionShowInterstitial; }
    // The setters take the string by value and move it in, so a caller may pass a literal, a copy
    // or a moved string.
    void PositionShowInterstitial(std::string value) { positionShowInterstitial = std::move(value); }
    const std::string& PositionShowRewarded() const { return positionShowRewarded; }
    void PositionShowRewarded(std::string value) { positionShowRewarded = std::move(value); }
    const std::string& PositionShowAppOpen() const { return positionShowAppOpen; }
    void PositionShowAppOpen(std::string value) { positionShowAppOpen = std::move(value); }
    const std::string& PositionShowNativeAd() const { return positionShowNativeAd; }
    void PositionShowNativeAd(std::string value) { positionShowNativeAd = std::move(value); }

    // ---- banner, native, medium rectangle
    void ShowBanner();
    void ShowBanner(BannerType bannerType, BannerPosition bannerPosition);
    void ShowBanner(NqToolKit::SupportedAdvertisers advertiser);
    void HideBanner();
    void DestroyBanner();
    void ForceShowBanner();
    void ShowBannerCollap();
    void ForceReloadBanner();
    bool CanShowCollapsibleBanner() const;
    void SetTimeShowCollapsibleBanner();
    float GetBannerHeight() const;
    bool IsBannerAvailable() const;
    // Reports the front's own flag and does not ask the adapter.
    bool IsBannerOnScreen() const { return isBannerOnScreen; }
    void BannerDisplayedResult(bool succesfullyDisplayed);

    NqToolKit::ICustomAds* GetNativeAdvertiser() const;
    void LoadNativeAd();
    bool IsNativeAdReady() const;
    // The result may be empty, so check it before use. This call is not const and takes a
    // placement, while GetCurrentNativeData is const and leaves the front's own fields as they
    // are.
    std::optional<NativeAdData> GetNativeData(const std::string& position);
    std::optional<NativeAdData> GetCurrentNativeData() const;
    void NativeAdRegisterGameObject(NativeAdComponentType type, engine::GameObject& obj);
    void NativeAdRegisterGameObject(engine::GameObject& obj);

    NqToolKit::ICustomAds* GetMrecAdvertiser() const;
    bool IsMrecReady() const;
    // A plain flag like IsBannerOnScreen; whether an ad is ready to be shown is the separate
    // question IsMrecReady answers.
    bool IsMrecShowing() const { return isShowingMrec; }
    void ShowMRec(MrecPosition position);
    void HideMrec();
    void HideMrecForAppOpen();
    void DestroyMrec();

    // ---- event hub: the adapters report every step of every ad here
    void HandleBannerCallLoad(AdEventData& data);
    // The handlers take the data by reference and not const, because the placement can be stamped
    // into it on the way to the listeners. An adapter must therefore pass a real object, not a
    // temporary, and may find it changed afterwards.
    void HandleBannerRequest(AdEventData& data);
    void HandleBannerLoaded(AdEventData& data);
    void HandleBannerLoadFailed(AdEventData& data);
    void HandleBannerCallShow(AdEventData& data);
    void HandleBannerShow(AdEventData& data);
    void HandleBannerClicked(AdEventData& data);
    void HandleBannerOpen(AdEventData& data);
    void HandleBannerPaid(AdEventData& data);
    void HandleInterstitialCallLoad(AdEventData& data);
    void HandleInterstitialRequest(AdEventData& data);
    void HandleInterstitialLoaded(AdEventData& data);
    void HandleInterstitialLoadFailed(AdEventData& data);
    void HandleInterstitialCallShow(AdEventData& data);
    void HandleInterstitialOpen(AdEventData& data);
    void HandleInterstitialShowFailed(AdEventData& data);
    void HandleInterstitialClosed(AdEventData& data);
    void HandleInterstitialClicked(AdEventData& data);
    void HandleInterstitialPaid(AdEventData& data);
    void HandleRewardedCallLoad(AdEventData& data);
    void HandleRewardedRequest(AdEventData& data);
    void HandleRewardedLoaded(AdEventData& data);
    void HandleRewardedLoadFailed(AdEventData& data);
    void HandleRewardedCallShow(AdEventData& data);
    void HandleRewardedOpen(AdEventData& data);
    void HandleRewardShowFailed(AdEventData& data);
    void HandleRewardedClicked(AdEventData& data);
    void HandleRewardedClosed(AdEventData& data);
    void HandleRewardedPaid(AdEventData& data);
    void HandleRewardedRecieve(AdEventData& data);
    void HandleAppOpenCallLoad(AdEventData& data);
    void HandleAppOpenRequest(AdEventData& data);
    void HandleAppOpenLoaded(AdEventData& data);
    void HandleAppOpenLoadFailed(AdEventData& data);
    void HandleAppOpenCallShow(AdEventData& data);
    void HandleAppOpenOpen(AdEventData& data);
    void HandleAppOpenShowFailed(AdEventData& data);
    void HandleAppOpenClicked(AdEventData& data);
    void HandleAppOpenClosed(AdEventData& data);
    void HandleAppOpenPaid(AdEventData& data);
    void HandleNativeCallLoad(AdEventData& data);
    void HandleNativeRequest(AdEventData& data);
    void HandleNativeLoaded(AdEventData& data);
    void HandleNativeOpen(AdEventData& data);
    void HandleNativeAdLoadFailed(AdEventData& data);
    void HandleNativeAdCallShow(AdEventData& data);
    void HandleNativeClicked(AdEventData& data);
    // Carries no event data, and neither does the OnNativeShowing event, so a listener there
    // learns the moment and nothing about the ad.
    void HandNativeShowing();
    void HandleMrecCreate(AdEventData& data);
    void HandleMrecLoad(AdEventData& data);
    void HandleMrecLoaded(AdEventData& data);
    void HandleMrecLoadFailed(AdEventData& data);
    void HandleMrecClicked(AdEventData& data);
    void HandleMrecPaid(AdEventData& data);
    void HandleMrecOpened(AdEventData& data);
    void HandleMrecClosed(AdEventData& data);
    // Takes the network and ad type as enums, while OnPaid hands its listeners two strings and the
    // paid data.
    void HandlePaidEvent(NqToolKit::SupportedAdvertisers advertiser, SupportedAdTypes adType,
                         const AdPaidData& paidData);
    // The error text as ad events carry it: its first 90 UTF-16 units, or a fixed text when empty.
    static std::string ConvertErrorMessage(const std::string& errorMessage);

    void Update() override;
    void OnApplicationPause(bool paused) override;

    // ---- settings (from the asset and, after a successful fetch, the remote values)
    float intervalAppOpenFromStart = 5;
    // The settings are public fields without setters, so a write is not range-checked here and
    // counts for whatever reads the field next. The initial values stand until the asset or remote
    // values replace them.
    float intervalBetweenAppOpen = 5;
    float intervalBetweenAppOpenInterstitial = 5;
    float intervalBetweenAppOpenRewarded = 5;
    float intervalInterstitialFromStart = 5;
    float intervalBetweenInterstitial = 5;
    float intervalBetweenInterstitialRewarded = 5;
    float intervalBetweenInterstitialAppOpen = 5;
    int maxRetryLoadAd = 10;
    float waitAdditionRetryLoadAd = 0;
    bool enableLoadingShow = false;
    float timeLoadingShow = 0;
    bool enableTestAllDevices = false;
    bool disableAutoShowAppOpenWhenAppPause = false;
    BannerType adsBannerType = BannerType::None;
    BannerPosition adsBannerPosition = BannerPosition::Top;
    bool hideBannerWhenShowAppOpen = false;
    bool hideBannerWhenShowInterstitial = false;
    bool hideBannerWhenShowRewarded = false;
    bool useAdmobCollapsibleBanner = false;
    float intervalCollapsibleBannerFromStart = 0;
    float intervalBetweenCollapsibleBanner = 5;
    MrecPosition adsMrecPosition = MrecPosition::BottomCenter;
    LoadAdsType loadAdsType = LoadAdsType::Automatic;
    // The manual switches cover app-open, interstitial, rewarded, medium rectangle and native ads.
    // The banner has no switch of its own here.
    bool appOpenLoadManual = false;
    bool interLoadManual = false;
    bool rewardLoadManual = false;
    bool mrecLoadManual = false;
    bool nativeLoadManual = false;
    bool enableAppLovinMediationsDebug = false;
    // Stays empty until a value is assigned, so test it before reading.
    std::optional<NqToolKit::AdAmazon> adAmazon;
    bool debug = false;
    bool debugMode = false;

    // ---- networks
    std::optional<NqToolKit::AdSettings> adSettings;
    // One list of all networks, followed by a list per ad type. Advertiser entries are held by
    // value, so a pointer into one of these vectors goes stale when that vector is refilled or
    // grows.
    std::vector<Advertiser> allAdvertisers;
    std::vector<Advertiser> bannerAdvertisers;
    std::vector<Advertiser> interstitialAdvertisers;
    std::vector<Advertiser> rewardedAdvertisers;
    std::vector<Advertiser> appOpenAdvertisers;
    std::vector<Advertiser> nativeAdvertisers;
    std::vector<Advertiser> mrecAdvertisers;
    bool isGDPRAvailable = false;
    // Has no arguments: a listener is told to load and must know by itself what to load.
    engine::Event<> ActionLoadAdManual;

    // ---- full-screen state
    std::string positionShowInterstitial;
    // Each ad type keeps its own placement, so setting one does not disturb a placement that
    // another type still needs for its events.
    std::string positionShowRewarded;
    std::string positionShowAppOpen;
    std::string positionShowNativeAd;
    // The show times start at 0, so the value alone cannot tell "not shown yet" from a show at
    // time 0.
    float timeShowInterstitial = 0;
    float timeShowRewarded = 0;
    float timeShowAppOpen = 0;
    // True on a new front, but only until the bridge's constructor clears it for the loading
    // phase.
    bool allowShowAppOpenWhenAppPause = true;
    float tickWaitOpenAdWhenLoading = 0;
    bool isShowedAppOpenWhenLoading = false;
    float tickWaitInterWhenLoading = 0;
    bool isShowedInterWhenLoading = false;

    // ---- banner, native, medium-rectangle state
    NqToolKit::ICustomAds* currentBannerAdvertiser = nullptr;
    bool isBannerOnScreen = false;
    bool hideBanners = false;
    bool isLockReloadBanner = false;
    float timeShowCollapsibleBanner = 0;
    // The current-adapter pointers do not own anything: adapters are components of the front's
    // object. Null means that none has been chosen, so check before calling through them.
    NqToolKit::ICustomAds* currentNativeAdvertiser = nullptr;
    NqToolKit::ICustomAds* currentMrecAdvertiser = nullptr;
    bool isShowingMrec = false;

    // ---- events
    AdEvent OnBannerCallLoad, OnBannerRequest, OnBannerLoaded, OnBannerLoadFailed, OnBannerCallShow, OnBannerFailed,
        OnBannerClicked, OnBannerOpen, OnBannerPaid, OnBannerShow, OnBannerHide;
    // The analytics table lists all ten of these events by name. An event added here is not
    // forwarded until it gets a row entry there too, and the same holds for the rewarded, app-open
    // and native groups.
    AdEvent OnInterCallLoad, OnInterRequest, OnInterLoaded, OnInterLoadFailed, OnInterCallShow, OnInterOpen,
        OnInterShowFailed, OnInterClicked, OnInterClosed, OnInterPaid;
    AdEvent OnRewardedCallLoad, OnRewardedRequest, OnRewardedLoaded, OnRewardedLoadFailed, OnRewardedCallShow,
        OnRewardedOpen, OnRewardedShowFailed, OnRewardedClicked, OnRewardedClosed, OnRewardedRecieve, OnRewardedPaid;
    AdEvent OnAppOpenCallLoad, OnAppOpenRequest, OnAppOpenLoaded, OnAppOpenLoadFailed, OnAppOpenCallShow,
        OnAppOpenOpen, OnAppOpenShowFailed, OnAppOpenClicked, OnAppOpenClosed, OnAppOpenPaid;
    // The request event is spelled OnNativenRequest, and the analytics table refers to it by that
    // spelling, so a rename has to change both. This group has no paid or closed event.
    AdEvent OnNativeCallLoad, OnNativenRequest, OnNativeLoaded, OnNativeLoadFailed, OnNativeCallShow, OnNativeOpen,
        OnNativeShowFailed, OnNativeClicked;
    // None of these is in the analytics table, so code that wants them must add its own listeners.
    AdEvent OnMrecCreate, OnMrecLoad, OnMrecLoaded, OnMrecLoadFailed, OnMrecClicked, OnMrecPaid, OnMrecOpened,
        OnMrecClosed;
    engine::Event<> OnNativeShowing;
    // Arguments are the platform, the ad type and the paid data, as the bridge's HandlePaidImpress
    // takes them. They come as const references, so a listener that needs them after the call must
    // copy them.
    engine::Event<const std::string&, const std::string&, const AdPaidData&> OnPaid;
    // Carries the ad type alone; placement and network are found in the ad type's own events.
    engine::Event<SupportedAdTypes> OnAdShow;
    engine::Event<SupportedAdTypes> OnAdHide;

private:
    // Holds weak references, because the engine's object owns the front and may go first.
    // Everything tied to one run sits together, so assigning Statics{} clears both references and
    // puts initialized back to false in one step.
    struct Statics {
        engine::WeakRef<Advertisements> instance;
        engine::WeakRef<engine::GameObject> go;
        bool initialized = false;
    };
    static Statics& Self();
    // Kept outside Statics so that Reset, and the switch to a new engine in Instance, leave the
    // installed factory in place.
    static AdapterFactory& Factory();

    // Start-up.
    void InitAdSettings(Action consentPopupClosed);
    void AddAdvertiser(NqToolKit::SupportedAdvertisers advertiser);
    void AskConsent(const Action& consentPopupClosed);
    void AfterConsent();
    engine::Routine StartContinueInitialization();
    void ContinueInitialization();
    void CopyAssetFields(const NqToolKit::AdSettings& asset);
    void ApplyRemoteOverrides(const NqToolKit::NqRemoteConfig& remote);
    void LoadPopup(const std::string& canvas, const std::string& popup, Action consentPopupClosed);
    // The routines take strings and callbacks by value because they can go on after the caller has
    // returned, when a reference to its argument would dangle.
    engine::Routine LoadFileRoutine(std::string url);
    engine::Routine CheckInternetRoutine(Action completeMethodSuccess, Action completeMethodFail);
    // Returns a pointer to the front's own list so that it can be changed in place, unlike
    // AdOrder::ListFor, which gives read-only access.
    std::vector<Advertiser>* ListFor(SupportedAdTypes adType);
    // The result points into the vector passed in, so it is valid only while that vector lives and
    // is not refilled. Do not pass a temporary.
    const Advertiser* FindIn(const std::vector<Advertiser>& advertisers,
                             NqToolKit::SupportedAdvertisers advertiser) const;

    // Full-screen shows.
    bool InterstitialGateClosed() const;
    // The network that serves the request, stamped; none when the request completes at once.
    NqToolKit::ICustomAds* BeginInterstitial(const std::string& position);
    NqToolKit::ICustomAds* BeginRewarded(const std::string& position, const BoolAction& CompleteMethod);
    void CommitInterstitial(const std::string& position);
    void CommitRewarded(const std::string& position);
    void ShowAppOpenSingle(const std::string& position, Action AppOpenAdClosed, bool capped);
    void AfterShowCall(SupportedAdTypes adType);
    // The adapter is a raw pointer that the routine does not keep alive, so it must stay on the
    // front's object until the delayed show has run.
    engine::Routine DelayShowInterstitial(NqToolKit::ICustomAds* selectedAdvertiser, Action InterstitialClosed);
    engine::Routine DelayShowInterstitial(NqToolKit::ICustomAds* selectedAdvertiser, Action InterstitialClosed,
                                          std::string adsPlacement);
    engine::Routine DelayShowInterstitialText(NqToolKit::ICustomAds* selectedAdvertiser,
                                              TextAction InterstitialClosed);
    engine::Routine DelayShowRewardedVideo(NqToolKit::ICustomAds* selectedAdvertiser, BoolAction CompleteMethod);
    engine::Routine DelayShowRewardedVideo(NqToolKit::ICustomAds* selectedAdvertiser, BoolAction CompleteMethod,
                                           std::string adsPlacement);
    engine::Routine DelayShowAppOpen(NqToolKit::ICustomAds* selectedAdvertiser);
    engine::Routine WaitLoadingPopup();
    engine::Routine WaitShowOpenAdWhenLoading(Action actionCompleted);
    engine::Routine WaitShowInterWhenLoading(Action actionCompleted);
    // Private overload with a placement; the public one of the same name takes just the action, so
    // the argument count decides which one is called.
    void ShowAppOpenWhenLoading(const std::string& position, Action AppOpenAdClosed);
    void ShowInterstitialWhenLoading(const std::string& position, Action actionCompleted);
    void ShowToastNoVideo();

    // Banner and event hub.
    void LoadBanner();
    void ResetBannerMarks();
    engine::Routine DelayShowBanner();
    void BannerAgain();
    // The event passes the data on by reference, so the listeners share one object and a change
    // made by one is seen by those called after it.
    void Raise(const AdEvent& event, AdEventData& data) const;
    // Stamps the placement of the ad type first.
    void RaiseAt(const AdEvent& event, AdEventData& data, const std::string& placement) const;
    // The caller names the counter by member pointer, so one method serves any int field of
    // LevelEvent.
    void CountInLevel(int NqToolKit::LevelEvent::*counter) const;
    static void HideLoadingPopup();
    float Now() const;
    void LogDebug(const std::string& line) const;

    // Holds the order as unparsed text, so it may still be malformed; AdOrder::FromJson is where
    // that comes to light.
    std::string _adOrderJson;
    // Belongs to this front and not to Statics, so a newly created front starts with consent
    // unsettled.
    bool consentSettled_ = false;
};
