/*
 * Gives the rest of the adapter its shared helpers: access to the front, the SDK and the consent
 * state, event building, reporting, callback running and retry timing. An event is built by Make,
 * gets extra fields where needed, and goes through Report to one handler of the front. The show
 * stamps passed by reference tie the two timing reports together, since each measures from the
 * stamp and then restarts it. A retry is only recorded here; no load starts from these helpers.
 */
#include "ads/adapters/CustomAdmob.h"

#include <algorithm>
#include <cmath>

#include "ads/front/Advertisements.h"
#include "engine/core/SafeCall.h"
#include "ads/settings/DeviceUtility.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "platform/admob/ConsentInformation.h"
#include "platform/admob/MobileAds.h"
#include "toolkit/common/NqCommon.h"

namespace NqToolKit {

Advertisements& CustomAdmob::Front() { return Advertisements::Instance(); }
platform::IMobileAds& CustomAdmob::Sdk() { return platform::MobileAds::Current(); }
platform::IConsentInformation& CustomAdmob::Consent() { return platform::ConsentInformation::Current(); }
bool CustomAdmob::Online() { return NqCommon::Instance().IsInternetAvailability(); }

float CustomAdmob::Now() const { return engine::Time::RealtimeSinceStartup(); }

std::int64_t CustomAdmob::MsSince(float stamp) const {
    // A negative stamp means no show yet and gives 0. Otherwise seconds become whole milliseconds:
    // a stamp of 10.0 read at 12.5 gives 2500.
    if (stamp < 0) return 0;
    return static_cast<std::int64_t>((Now() - stamp) * 1000.0f);
}

void CustomAdmob::Log(const std::string& line) const { engine::Log::Info(line); }

void CustomAdmob::DebugLog(const std::string& line) const {
    if (debug) engine::Log::Info(line);
}

std::string CustomAdmob::Text() const { return GetGameObject().Name() + " (CustomAdmob)"; }

AdEventData CustomAdmob::Make(const std::string& action, const std::string& unit) const {
    AdEventData data;
    data.AdPlatForm = NETWORK;
    data.AdAction = action;
    data.AdUnitName = unit;
    return data;
}

AdEventData CustomAdmob::Make(const std::string& action, const std::string& unit,
                              const std::optional<std::string>& source) const {
    AdEventData data = Make(action, unit);
    data.AdSource = source.value_or("");
    return data;
}

void CustomAdmob::Report(Handler handler, AdEventData data) { (Front().*handler)(data); }

void CustomAdmob::ReportClosed(Handler handler, const std::string& unit, const std::optional<std::string>& source,
                               float& shownAt) const {
    AdEventData data = Make("closed", unit, source);
    data.AdDuration = MsSince(shownAt);
    data.AdDistance = 0;
    Report(handler, data);
    // Restarting at the close makes the next call_show measure the pause since then: called at 10
    // s, closed at 15 s and called again at 45 s gives a duration of 5000, then a distance of
    // 30000.
    shownAt = Now();
}

void CustomAdmob::ReportCallShow(Handler handler, const std::string& unit, float& shownAt) const {
    AdEventData data = Make("call_show", unit);
    data.AdDuration = 0;
    data.AdDistance = MsSince(shownAt);
    Report(handler, data);
    shownAt = Now();
}

void CustomAdmob::RunOnce(Action& action) {
    if (!action) return;
    // Taken out of the field before the call, so an action that stores a new one in the same field
    // does not lose it, and a second trigger finds nothing to run. The explicit null is needed
    // because a moved-from std::function has an unspecified state.
    const Action run = std::move(action);
    action = nullptr;
    // Guarded on its own: a failing caller action must not end the sequence it was called from.
    engine::SafeCall("[Admob] a caller's action", run);
}

void CustomAdmob::RunOnce(TextAction& action, const std::string& network) {
    if (!action) return;
    const TextAction run = std::move(action);
    action = nullptr;
    engine::SafeCall("[Admob] a caller's action", [&run, &network] { run(network); });
}

bool CustomAdmob::ScheduleRetry(int& count, float& reloadDelay, bool& reloadFlag, const std::string& logPrefix) {
    // At the limit nothing changes, neither delay nor flag; the count stays there until a
    // successful load sets it back to 0.
    if (count >= maxRetryCount) return false;
    ++count;
    DebugLog(logPrefix + std::to_string(count));
    // The delay doubles up to the sixth retry: with no addition it runs 2, 4, 8, 16, 32, 64 and
    // then stays at 64.
    reloadDelay = waitAdditionRetryLoadAd + std::pow(2.0f, static_cast<float>(std::min(6, count)));
    reloadFlag = true;
    return true;
}

AdLoadFailedData CustomAdmob::FailureOf(const platform::AdError& error) {
    AdLoadFailedData data;
    data.ErrorDomain = error.domain;
    data.ErrorCode = std::to_string(error.code);
    data.ErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    data.ErrorResponse = error.response.ToString();
    return data;
}

AdEventData CustomAdmob::ErrorEvent(const std::string& action, const std::string& unit,
                                    const std::optional<std::string>& source, const platform::AdError& error) const {
    AdEventData data = Make(action, unit, source);
    data.AdErrorMessage = Advertisements::ConvertErrorMessage(error.message);
    return data;
}

void CustomAdmob::LogLoadFailure(const std::string& label, int retry, const platform::AdError& error) const {
    DebugLog(label + " Load Failed, Retry Number [" + std::to_string(retry) + "]");
    DebugLog(label + " -> Load error string: " + error.ToString());
    DebugLog(label + " -> Response info: " + error.response.ToString());
}

std::optional<std::string> CustomAdmob::SourceOf(const FullScreenPtr& ad, const std::optional<std::string>& known) {
    // An ad already gone keeps the last known source.
    if (!ad) return known;
    const std::optional<platform::ResponseInfo> info = ad->GetResponseInfo();
    // An ad without response info also keeps the known source, so a name once learnt is not
    // blanked.
    return info ? std::optional<std::string>(info->adSourceName) : known;
}

std::string CustomAdmob::GetDeviceID(bool enableTestAllDevice) {
    return enableTestAllDevice ? DeviceUtility::GetTestDeviceId() : "";
}

}  // namespace NqToolKit
