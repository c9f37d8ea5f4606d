#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "platform/applovin/AppLovinAdEvents.h"
#include "platform/applovin/AppLovinAdKind.h"
#include "platform/applovin/AppLovinBannerPosition.h"
#include "platform/applovin/AppLovinSdkConfiguration.h"

namespace platform {

// The mediation network's SDK. Every callback comes on the main thread, on a later frame than the
// call that caused it.
class IAppLovinSdk {
public:
    virtual ~IAppLovinSdk() = default;

    // ---- start-up
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetTestDeviceAdvertisingIds(std::vector<std::string> ids) = 0;
    // The application's key; kept by the SDK, never written anywhere.
    virtual void SetSdkKey(std::string key) = 0;
    // Answers through OnInitialized.
    virtual void Initialize() = 0;
    virtual engine::Event<const AppLovinSdkConfiguration&>& OnInitialized() = 0;
    virtual AppLovinSdkConfiguration Configuration() const = 0;
    virtual void SetCreativeDebuggerEnabled(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;

    // ---- privacy
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual bool IsTablet() const = 0;

    // ---- full-screen ads (app-open, interstitial, rewarded)
    virtual void LoadAd(AppLovinAdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AppLovinAdKind kind, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AppLovinAdKind kind, const std::string& adUnitId, const std::string& placement) = 0;

    // ---- banner: created once, then loaded and refreshed by the SDK
    virtual void CreateBanner(const std::string& adUnitId, AppLovinBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    virtual AppLovinAdEvents& Events(AppLovinAdKind kind) = 0;
};

}  // namespace platform
