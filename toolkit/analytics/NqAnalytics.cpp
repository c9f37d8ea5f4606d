/*
 * Turns calls about loading, campaigns, ads, currencies and levels into named events with
 * parameters. The shared senders check EnableAnalytics, pass the event to Firebase if it is
 * initialised, then to attribution through NqAdjust, and finally write the debug log. Ad
 * impressions and user properties go to Firebase alone. Day, session, start time and connection
 * state come from a host object, and a built-in one answers until SetHost supplies another.
 * Counters and first-time flags are stored, so the order of storing, reading and sending matters
 * in the methods that use them.
 */
#include "toolkit/analytics/NqAnalytics.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Saturating.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "toolkit/analytics/EventNameTracking.h"
#include "toolkit/analytics/FirstTimeFlag.h"
#include "toolkit/analytics/LevelEventPayload.h"
#include "toolkit/analytics/LevelTrackingEvent.h"
#include "toolkit/analytics/NqAdjust.h"
#include "toolkit/analytics/NqAnalyticsHost.h"
#include "toolkit/analytics/NqData.h"
#include "toolkit/analytics/NqLevelTracking.h"
#include "toolkit/analytics/ParamEventTracking.h"
#include "toolkit/common/NqDebugLog.h"

namespace NqToolKit {

namespace {

NqAnalytics* registered = nullptr;

std::string EventName(EventNameTracking name) { return NameOf(name); }
std::string Param(ParamEventTracking name) { return NameOf(name); }
std::string Param(AdsTrackingEvent name) { return NameOf(name); }
// Ad, connection and checkpoint values are sent in upper case, while the level events send "True"
// and "False"; reports that compare them must allow for both.
const char* Upper(bool value) { return value ? "TRUE" : "FALSE"; }

// An empty list contains nothing, so an empty list of valid counts turns off the campaign event
// that uses it.
bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The module before it starts: no time, no activity, a working connection.
class NotStartedHost : public NqAnalyticsHost {
public:
    // With a start time of 0, LoadingEnd reports the whole game time so far.
    float TimeStart() const override { return 0; }
    int UserActiveDay() const override { return 0; }
    int UserActiveSession() const override { return 0; }
    int PropertyDay() const override { return propertyDay_; }
    void SetPropertyDay(int day) override { propertyDay_ = day; }
    int PropertySession() const override { return propertySession_; }
    void SetPropertySession(int session) override { propertySession_ = session; }
    bool IsInternetAvailability() const override { return true; }

private:
    // Starting at -1 lets the first SetPropertyDay pass its check even though the active day is 0;
    // after that 0 is stored and a repeat stops. The value lives only in this object and is not
    // handed to a host set later.
    int propertyDay_ = -1;
    int propertySession_ = -1;
};

}  // namespace

// The built-in host is created together with the object, so Host() has something to return before
// SetHost is called and after SetHost(nullptr).
NqAnalytics::NqAnalytics() : notStarted_(std::make_unique<NotStartedHost>()) {
    if (!registered) registered = this;
}

NqAnalytics::~NqAnalytics() {
    if (registered == this) registered = nullptr;
}

NqAnalytics* NqAnalytics::Instance() { return registered; }

// Only the pointer is kept, so the host must stay alive for as long as it is set here; passing
// null returns to the built-in host.
void NqAnalytics::SetHost(NqAnalyticsHost* host) { host_ = host; }

const NqAnalyticsHost& NqAnalytics::Host() const { return host_ ? *host_ : *notStarted_; }

NqAnalyticsHost& NqAnalytics::Host() { return host_ ? *host_ : *notStarted_; }

// Returns a new list on each call, with the host's values at that moment, so callers may append
// their own entries to it.
NqAnalytics::Parameters NqAnalytics::DaySession() const {
    return {{Param(ParamEventTracking::day), Host().UserActiveDay()},
            {Param(ParamEventTracking::session), Host().UserActiveSession()}};
}

// ---- dispatch

void NqAnalytics::LogEvent(const std::string& eventName) {
    if (!EnableAnalytics) return;
    SendToFirebase(eventName, {});
    // The empty name is not sent: with no value, NqAdjust builds an event without partner
    // parameters.
    LogAdjustEvent(eventName, "", std::nullopt);
    if (!EnableDebug) return;
    NqDebugLog::LogDebug(eventName);
    if (IsFirebaseInitialized) NqDebugLog::LogDebug("Send Firebase Success!!!");
}

void NqAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value) {
    SendSingle(eventName, paramName, value);
}

void NqAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, int value) {
    // Widened here so that both integer overloads produce the same kind of value.
    SendSingle(eventName, paramName, std::int64_t{value});
}

void NqAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, std::int64_t value) {
    SendSingle(eventName, paramName, value);
}

void NqAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, double value) {
    SendSingle(eventName, paramName, value);
}

void NqAnalytics::LogEvent(const std::string& eventName, const TextParams& parameters) {
    Parameters typed;
    // Values stay text even when they look like numbers: "12" is sent as text, not as an integer.
    for (const auto& [key, value] : parameters) typed.emplace_back(key, value);
    SendMany(eventName, typed);
}

void NqAnalytics::LogEvent(const std::string& eventName, const ObjectParams& parameters) {
    // SendMany checks this too; testing it here avoids building the text list for nothing.
    if (!EnableAnalytics) return;
    // Firebase receives every value as its text; an entry without a value is left out.
    Parameters texts;
    for (const auto& entry : parameters.Entries()) {
        if (entry.value) texts.emplace_back(entry.key, ParamText(*entry.value));
    }
    // Attribution gets the original entries rather than the texts, since NqAdjust skips those
    // without a value and does its own conversion with ParamText.
    SendMany(eventName, texts, parameters);
}

void NqAnalytics::LogObjectParamEvent(const std::string& eventName, const ObjectParams& parameters) {
    // This path reaches attribution alone and does not look at EnableAnalytics; NqAdjust's own
    // EnableAdjust decides whether anything is sent.
    LogAdjustEvent(eventName, parameters);
    if (EnableDebug) NqDebugLog::LogDebug(eventName, eventName);
}

void NqAnalytics::SendSingle(const std::string& eventName, const std::string& paramName, const ParamValue& value) {
    if (!EnableAnalytics) return;
    SendToFirebase(eventName, {MakeParameter(paramName, value)});
    LogAdjustEvent(eventName, paramName, value);
    // The log line joins name and value, so a parameter "x" of 0.5 is written as "x : 0.5".
    LogSent(eventName, paramName + " : " + ParamText(value));
}

void NqAnalytics::SendMany(const std::string& eventName, const Parameters& parameters) {
    // Used when both back ends get the same entries; the three-argument form is for events where
    // the lists differ.
    SendMany(eventName, parameters, ObjectParams::From(parameters));
}

void NqAnalytics::SendMany(const std::string& eventName, const Parameters& parameters, const ObjectParams& adjust) {
    if (!EnableAnalytics) return;
    SendToFirebase(eventName, parameters);
    LogAdjustEvent(eventName, adjust);
    LogSent(eventName, eventName);
}

void NqAnalytics::SendToFirebase(const std::string& eventName, const Parameters& parameters) const {
    // Nothing is queued here: an event logged before Firebase is initialised goes to attribution
    // only.
    if (IsFirebaseInitialized) platform::FirebaseAnalytics::Current().LogEvent(eventName, parameters);
}

void NqAnalytics::LogSent(const std::string& tag, const std::string& text) const {
    if (!EnableDebug) return;
    NqDebugLog::LogDebug(tag, text);
    if (IsFirebaseInitialized) NqDebugLog::LogDebug("Send Firebase Success!!!");
}

// ---- loading and activity

void NqAnalytics::LoadingStart() { LogEvent(EventName(EventNameTracking::loading_start)); }

void NqAnalytics::LoadingEnd() {
    // Measured from the module's start, not from the matching loading_start.
    const double seconds = engine::Time::GameTimeExact() - static_cast<double>(Host().TimeStart());
    LogEvent(EventName(EventNameTracking::loading_end), Param(ParamEventTracking::loading_time), seconds);
}

void NqAnalytics::GeneralUserActive() { SendMany(EventName(EventNameTracking::general_user_active), DaySession()); }

// ---- campaign milestones

void NqAnalytics::CampaignFirstOpen() { LogEvent(EventName(EventNameTracking::campaign_first_open)); }

void NqAnalytics::CampaignDay() {
    const int day = Host().UserActiveDay();
    // The day becomes part of the event name and no parameters are added. Nothing records that the
    // event was sent, so a second call on the same day sends it again.
    if (Contains(campaignDayValid, day)) LogEvent(EventName(EventNameTracking::campaign_day_) + std::to_string(day));
}

void NqAnalytics::CampaignSession() {
    const int session = Host().UserActiveSession();
    // As with the day, only listed numbers are sent, and a repeated call within one session sends
    // the event again.
    if (Contains(campaignSessionValid, session)) {
        LogEvent(EventName(EventNameTracking::campaign_session_) + std::to_string(session));
    }
}

void NqAnalytics::CampaignLevelComplete() {
    const int count = engine::Saturating::Add(NqData::totalLevelcompleted(), 1);
    // Stored before the milestone check, so the counter advances on each call, even when the count
    // is not listed or analytics is off. With 2 stored, this call stores 3 and sends an event only
    // if the list holds 3.
    NqData::totalLevelcompleted(count);
    SendMilestone(EventName(EventNameTracking::campaign_level_complete_), count, campaignLevelCompleteValid);
}

void NqAnalytics::CampaignAdInterView() {
    const int count = engine::Saturating::Add(NqData::totalAdInterView(), 1);
    // Must be stored before CampaignAdTotalView, which reads both counters back. With 2
    // interstitial and 4 video views stored, this call makes the total 3 + 4 = 7; without the
    // store it would still see 6.
    NqData::totalAdInterView(count);
    CampaignAdTotalView();
    SendMilestone(EventName(EventNameTracking::campaign_ad_inter_view_), count, campaignAdInterViewValid);
}

void NqAnalytics::CampaignAdVideoView() {
    const int count = engine::Saturating::Add(NqData::totalAdVideoView(), 1);
    NqData::totalAdVideoView(count);
    // The total's milestone goes out before the video one when both counts are listed.
    CampaignAdTotalView();
    SendMilestone(EventName(EventNameTracking::campaign_ad_video_view_), count, campaignAdVideoViewValid);
}

void NqAnalytics::CampaignAdTotalView() {
    // The total is worked out from the two counters each time and not stored, so it cannot drift
    // away from them.
    const int total = engine::Saturating::Add(NqData::totalAdInterView(), NqData::totalAdVideoView());
    SendMilestone(EventName(EventNameTracking::campaign_ad_total_view_), total, campaignAdTotalViewValid);
}

void NqAnalytics::SendMilestone(const std::string& prefix, int count, const std::vector<int>& valid) {
    // The count must equal a listed number; this is not a threshold. With 8 and 10 listed, a count
    // of 9 sends nothing, and a number that was passed without being sent is not made up for
    // later.
    if (Contains(valid, count)) SendMany(prefix + std::to_string(count), DaySession());
}

// ---- tutorial, settings, rating, currencies, cross-promotion

void NqAnalytics::TutorialBegin() { LogEvent(EventName(EventNameTracking::tutorial_begin)); }

void NqAnalytics::TutorialComplete() { LogEvent(EventName(EventNameTracking::tutorial_complete)); }

void NqAnalytics::TutorialStep(int step) {
    // Each step gets an event name of its own, so attribution needs a separate token row for every
    // step that it should receive.
    LogEvent(EventName(EventNameTracking::tutorial_step_) + std::to_string(step));
}

void NqAnalytics::SettingSound(int value) {
    LogEvent(EventName(EventNameTracking::setting_sound), Param(ParamEventTracking::value), value);
}

void NqAnalytics::SettingMusic(int value) {
    LogEvent(EventName(EventNameTracking::setting_music), Param(ParamEventTracking::value), value);
}

void NqAnalytics::SettingVibrate(int value) {
    LogEvent(EventName(EventNameTracking::setting_vibrate), Param(ParamEventTracking::value), value);
}

void NqAnalytics::RateShow(const std::string& position) {
    LogEvent(EventName(EventNameTracking::rate_show), Param(ParamEventTracking::rate_position), position);
}

void NqAnalytics::RateNotNow() { LogEvent(EventName(EventNameTracking::rate_notnow)); }

void NqAnalytics::RateSubmit(int star) {
    LogEvent(EventName(EventNameTracking::rate_submit), Param(ParamEventTracking::rate_star), star);
}

void NqAnalytics::SpendVirtualCurrency(std::int64_t value, const std::string& currencyName,
                                       const std::string& itemName) {
    // Day and session come first, followed by the three currency entries. The amount stays a
    // 64-bit integer all the way, so large sums keep their exact value.
    auto parameters = DaySession();
    parameters.emplace_back(Param(ParamEventTracking::value), value);
    parameters.emplace_back(Param(ParamEventTracking::virtual_currency_name), currencyName);
    parameters.emplace_back(Param(ParamEventTracking::item_name), itemName);
    SendMany(EventName(EventNameTracking::spend_virtual_currency), parameters);
}

void NqAnalytics::EarnVirtualCurrency(std::int64_t value, const std::string& currencyName,
                                      const std::string& source) {
    // Same layout as spending, with the source of the currency in place of the item name.
    auto parameters = DaySession();
    parameters.emplace_back(Param(ParamEventTracking::value), value);
    parameters.emplace_back(Param(ParamEventTracking::virtual_currency_name), currencyName);
    parameters.emplace_back(Param(ParamEventTracking::source), source);
    SendMany(EventName(EventNameTracking::earn_virtual_currency), parameters);
}

void NqAnalytics::CrossFrameShow(const std::string& position) {
    LogEvent(EventName(EventNameTracking::cross_frame_show), Param(ParamEventTracking::cross_frame_position), position);
}

void NqAnalytics::CrossListShow(const std::string& position) {
    LogEvent(EventName(EventNameTracking::cross_list_show), Param(ParamEventTracking::cross_list_position), position);
}

void NqAnalytics::CrossFrameClick(const std::string& position, const std::string& packageName) {
    // The click carries two values and so needs a list, while the matching show event has only the
    // position and uses the single-parameter path.
    SendMany(EventName(EventNameTracking::cross_frame_click), {{Param(ParamEventTracking::cross_frame_position), position},
                                                          {Param(ParamEventTracking::package_name), packageName}});
}

void NqAnalytics::CrossListClick(const std::string& position, const std::string& packageName) {
    SendMany(EventName(EventNameTracking::cross_list_click), {{Param(ParamEventTracking::cross_list_position), position},
                                                         {Param(ParamEventTracking::package_name), packageName}});
}

// ---- ads

void NqAnalytics::ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData) {
    // Must come before IsAdFirst, which sets a stored flag: while analytics is off, the first
    // occurrence is not used up.
    if (!EnableAnalytics) return;
    // The action is part of the name, so an ad key with the action "show" gives a name ending in
    // "_show", and the first-time flag is kept separately for each pair.
    const std::string eventName = NameOf(adEventKey) + "_" + adEventData.AdAction;
    // Read once, so both back ends get the same first-time value.
    const std::string first = IsAdFirst(eventName);
    using A = AdsTrackingEvent;
    const Parameters parameters{
        {Param(A::ad_platform), adEventData.AdPlatForm},
        {Param(A::ad_placement), adEventData.AdPlacement},
        {Param(A::ad_source), adEventData.AdSource},
        {Param(A::ad_unit_name), adEventData.AdUnitName},
        {Param(A::ad_error_message), adEventData.AdErrorMessage},
        {Param(A::ad_duration), adEventData.AdDuration},
        {Param(A::ad_first), first},
        {Param(A::internet_status), IsInternetAvailability()},
        {Param(A::ad_distance), adEventData.AdDistance},
    };
    SendMany(eventName, parameters);
}

std::string NqAnalytics::IsAdFirst(const std::string& eventName) {
    // The key is the full event name followed directly by this suffix. Changing either part makes
    // events that were already seen on a device count as first again.
    return Upper(FirstTimeFlag::Take(eventName + "is_first_time"));
}

std::string NqAnalytics::IsInternetAvailability() const { return Upper(Host().IsInternetAvailability()); }

namespace {

struct ImpressionName {
    std::string platform;
    std::string event;
};

ImpressionName ImpressionOf(const std::string& network) {
    using P = ParamEventTracking;
    if (network == "Admob") return {Param(P::Admob), Param(P::ad_impression_admob)};
    if (network == "AppLovin") return {Param(P::Applovin), Param(P::ad_impression_max)};
    if (network == "IronSource") return {Param(P::ironSource), Param(P::ad_impression_iron)};
    // The empty platform marks a network that matched none of the exact names above;
    // LogAdImpression relies on it to avoid sending the common event twice.
    return {"", Param(P::ad_impression)};
}

}  // namespace

void NqAnalytics::LogAdImpression(const std::string& network, const std::string& adType, const std::string& mediation,
                                  const std::string& adUnit, double value, double /*microValue*/,
                                  const std::string& currencyCode) {
    // Impressions are for Firebase alone, so there is nothing to do before it is initialised.
    // Attribution receives ad revenue through NqAdjust::LogRevenue instead.
    if (!EnableAnalytics || !IsFirebaseInitialized) return;
    using P = ParamEventTracking;
    const ImpressionName name = ImpressionOf(network);
    const Parameters parameters{
        {Param(P::ad_platform), name.platform}, {Param(P::ad_source), mediation}, {Param(P::ad_unit_name), adUnit},
        {Param(P::ad_format), adType},          {Param(P::value), value},         {Param(P::currency), currencyCode},
    };
    // This text is only for the debug log. Its micro value is computed from value, so 0.5 is shown
    // as 500000, and it is not among the parameters sent.
    const std::string text = Param(P::ad_platform) + ": " + name.platform + "; " + Param(P::ad_source) + ": " +
                             mediation + "; " + Param(P::ad_unit_name) + ": " + adUnit + "; " + Param(P::ad_format) +
                             ": " + adType + "; " + Param(P::value) + ": " + ParamText(value) + "; " +
                             Param(P::microvalue) + ": " + ParamText(value * 1000000.0) + "; " + Param(P::currency) +
                             ": " + currencyCode;
    // Captures by reference, which is sound because the lambda is used only within this call. It
    // goes straight to SendToFirebase, so attribution sees none of these events.
    auto send = [&](const std::string& eventName) {
        SendToFirebase(eventName, parameters);
        if (EnableDebug) NqDebugLog::LogDebug(eventName, text);
    };
    // "AppLovin" and "IronSource" send two events, their own and the common one. "Admob" sends
    // only its own, and an unknown network sends only the common one, which is already its event
    // name here.
    send(name.event);
    // Mediated networks are also counted under the common name; AdMob is not repeated.
    if (!name.platform.empty() && name.platform != Param(P::Admob)) send(Param(P::ad_impression));
}

// ---- user properties

void NqAnalytics::SetUserPropertiesData(LevelTrackingProperty property, const std::string& value) {
    // A property set before Firebase is initialised is dropped, not kept for later.
    if (!EnableAnalytics || !IsFirebaseInitialized) return;
    platform::FirebaseAnalytics::Current().SetUserProperty(NameOf(property), value);
}

void NqAnalytics::SetPropertyDay() {
    const int day = Host().UserActiveDay();
    // Only a higher day is sent: with 3 stored, day 3 or an earlier one returns here, while day 4
    // is stored and sent as "day_4".
    if (Host().PropertyDay() >= day) return;
    // Stored first: the property is not repeated later even when it cannot be sent now.
    Host().SetPropertyDay(day);
    SetUserPropertiesData(LevelTrackingProperty::day_count, "day_" + std::to_string(day));
}

void NqAnalytics::SetPropertySession() {
    const int session = Host().UserActiveSession();
    if (Host().PropertySession() >= session) return;
    // Stored before sending for the same reason as the day, so each session number is tried at
    // most once per host record.
    Host().SetPropertySession(session);
    SetUserPropertiesData(LevelTrackingProperty::session_count, "session_" + std::to_string(session));
}

void NqAnalytics::SetPropertyUserActive() {
    // The two checks are independent: a new session on the same day updates only the session
    // property.
    SetPropertyDay();
    SetPropertySession();
}

void NqAnalytics::SetPropertyLevel(int level) {
    // Unlike the day and session, no earlier level is remembered, so each call sets the property
    // again, also for a lower level.
    SetUserPropertiesData(LevelTrackingProperty::up_level, "level_" + std::to_string(level));
}

void NqAnalytics::SetPropertyMode(LevelTrackingMode mode) {
    // The mode is sent as its table text, for example "Hardcode", not as its number.
    SetUserPropertiesData(LevelTrackingProperty::up_mode, NameOf(mode));
}

// ---- level records and the funnel

void NqAnalytics::LevelStartEvent(NqLevelTracking& levelTracking) {
    // LevelEventPayload::Start dereferences the record, so a missing one has to stop here. The
    // check also comes before the payload is built because building it reads the stored first-time
    // flag.
    if (!EnableAnalytics || !levelTracking.eventLevelPlay()) return;
    const auto payload = LevelEventPayload::Start(levelTracking);
    SendMany(NameOf(LevelTrackingEvent::level_start), payload.firebase, payload.adjust);
}

void NqAnalytics::LevelEndEvent(NqLevelTracking& levelTracking) {
    if (!EnableAnalytics || !levelTracking.eventLevelPlay()) return;
    const auto payload = LevelEventPayload::End(levelTracking);
    // The lists are passed separately because their resource amounts differ: Firebase gets the
    // balance at the end and attribution the amount at the start.
    SendMany(NameOf(LevelTrackingEvent::level_end), payload.firebase, payload.adjust);
}

void NqAnalytics::FunnelUser(const std::string& checkpoint) {
    // Checked before the parameters are built, since IsCheckPointFirst sets the stored flag and a
    // disabled call must leave it untouched.
    if (!EnableAnalytics) return;
    SendMany(NameOf(LevelTrackingEvent::funnel_user2),
             {{NameOf(LevelTrackingEvent::checkpoint), checkpoint},
              {NameOf(LevelTrackingEvent::is_first_time), IsCheckPointFirst(checkpoint)}});
}

std::string NqAnalytics::IsCheckPointFirst(const std::string& checkpoint) {
    // Gives "TRUE" the first time a checkpoint is reached and "FALSE" from then on. The flag is
    // stored per checkpoint name, so a renamed checkpoint counts as new.
    return Upper(FirstTimeFlag::Take(checkpoint + "checkpoint"));
}

// ---- attribution back ends

void NqAnalytics::LogAdjustEvent(const std::string& eventName, const std::string& paramName,
                                 const std::optional<ParamValue>& value) {
    // Without a registered NqAdjust the event is skipped, so analytics also works when there is no
    // attribution component.
    if (auto* adjust = NqAdjust::Instance()) adjust->LogEvent(eventName, paramName, value);
}

void NqAnalytics::LogAdjustEvent(const std::string& eventName, const ObjectParams& parameters) {
    if (auto* adjust = NqAdjust::Instance()) adjust->LogEvent(eventName, parameters);
}

void NqAnalytics::LogAppsFlyerEvent(const std::string&, const std::string&, const std::optional<ParamValue>&) {}

void NqAnalytics::LogAppsFlyerEvent(const std::string&, const ObjectParams&) {}

}  // namespace NqToolKit
