#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/settings/AdEventData.h"
#include "engine/core/Component.h"
#include "platform/firebase/AnalyticsParameter.h"
#include "toolkit/analytics/AdsTrackingEvent.h"
#include "toolkit/analytics/EventParams.h"
#include "toolkit/analytics/LevelTrackingMode.h"
#include "toolkit/analytics/LevelTrackingProperty.h"

namespace NqToolKit {

class NqAnalyticsHost;
class NqLevelTracking;

// The one entry point of analytics events. Every event goes, while analytics is enabled, to Firebase
// Analytics (once its dependency check succeeded), to the attribution back end (which forwards the
// events that have a token) and to the debug log. The stored counters count even with analytics off.
class NqAnalytics : public engine::Component {
public:
    NqAnalytics();
    ~NqAnalytics() override;

    // The module's event front, registered at its creation; none before the module starts.
    static NqAnalytics* Instance();

    bool IsFirebaseInitialized = false;
    bool EnableAnalytics = false;
    bool EnableDebug = false;
    std::vector<int> campaignLevelCompleteValid{1, 3, 8, 10, 15, 20};
    std::vector<int> campaignAdInterViewValid{1, 3, 8, 10, 15, 20};
    std::vector<int> campaignAdVideoViewValid{1, 3, 8, 10, 15, 20};
    std::vector<int> campaignAdTotalViewValid{1, 3, 8, 10, 15, 20};
    std::vector<int> campaignDayValid{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> campaignSessionValid{1, 2, 3, 4, 5};

    // The module that started this front (not owned; it must outlive the front or be unset first).
    void SetHost(NqAnalyticsHost* host);

    // Generic forms.
    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
    void LogEvent(const std::string& eventName, const std::string& paramName, int value);
    void LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t value);
    void LogEvent(const std::string& eventName, const std::string& paramName, double value);
    void LogEvent(const std::string& eventName, const TextParams& parameters);
    void LogEvent(const std::string& eventName, const ObjectParams& parameters);
    // To attribution and the debug log only, whatever the switches of this front.
    void LogObjectParamEvent(const std::string& eventName, const ObjectParams& parameters);

    // Loading and activity.
    void LoadingStart();
    void LoadingEnd();
    void GeneralUserActive();

    // Campaign milestones.
    void CampaignFirstOpen();
    void CampaignDay();
    void CampaignSession();
    void CampaignLevelComplete();
    void CampaignAdInterView();
    void CampaignAdVideoView();
    void CampaignAdTotalView();

    // Tutorial, settings, rating, currencies, cross-promotion.
    void TutorialBegin();
    void TutorialComplete();
    void TutorialStep(int step);
    void SettingSound(int value);
    void SettingMusic(int value);
    void SettingVibrate(int value);
    void RateShow(const std::string& position);
    void RateNotNow();
    void RateSubmit(int star);
    void SpendVirtualCurrency(std::int64_t value, const std::string& currencyName, const std::string& itemName);
    void EarnVirtualCurrency(std::int64_t value, const std::string& currencyName, const std::string& source);
    void CrossFrameShow(const std::string& position);
    void CrossListShow(const std::string& position);
    void CrossFrameClick(const std::string& position, const std::string& packageName);
    void CrossListClick(const std::string& position, const std::string& packageName);

    // Ads: one lifecycle step (adEventKey is an ad kind) and one revenue impression (Firebase only).
    void ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData);
    void LogAdImpression(const std::string& network, const std::string& adType, const std::string& mediation,
                         const std::string& adUnit, double value, double microValue, const std::string& currencyCode);
    // "TRUE" the first time the event name is asked on this install (then stored), else "FALSE".
    std::string IsAdFirst(const std::string& eventName);
    std::string IsInternetAvailability() const;

    // User properties.
    void SetUserPropertiesData(LevelTrackingProperty property, const std::string& value);
    void SetPropertyDay();
    void SetPropertySession();
    void SetPropertyUserActive();
    void SetPropertyLevel(int level);
    void SetPropertyMode(LevelTrackingMode mode);

    // Level records and the funnel.
    void LevelStartEvent(NqLevelTracking& levelTracking);
    void LevelEndEvent(NqLevelTracking& levelTracking);
    void FunnelUser(const std::string& checkpoint);
    // "TRUE" the first time the checkpoint is asked on this install (then stored), else "FALSE".
    std::string IsCheckPointFirst(const std::string& checkpoint);

    // Attribution back ends.
    void LogAdjustEvent(const std::string& eventName, const std::string& paramName,
                        const std::optional<ParamValue>& value);
    void LogAdjustEvent(const std::string& eventName, const ObjectParams& parameters);
    void LogAppsFlyerEvent(const std::string& eventName, const std::string& paramName,
                           const std::optional<ParamValue>& value);
    void LogAppsFlyerEvent(const std::string& eventName, const ObjectParams& parameters);

private:
    using Parameters = std::vector<platform::AnalyticsParameter>;

    const NqAnalyticsHost& Host() const;
    NqAnalyticsHost& Host();
    Parameters DaySession() const;

    void SendSingle(const std::string& eventName, const std::string& paramName, const ParamValue& value);
    // Several parameters; attribution receives the same entries unless given its own.
    void SendMany(const std::string& eventName, const Parameters& parameters);
    void SendMany(const std::string& eventName, const Parameters& parameters, const ObjectParams& adjust);
    void SendToFirebase(const std::string& eventName, const Parameters& parameters) const;
    void LogSent(const std::string& tag, const std::string& text) const;
    void SendMilestone(const std::string& prefix, int count, const std::vector<int>& valid);

    NqAnalyticsHost* host_ = nullptr;
    // Read while no module has set itself as the host.
    std::unique_ptr<NqAnalyticsHost> notStarted_;
};

}  // namespace NqToolKit
