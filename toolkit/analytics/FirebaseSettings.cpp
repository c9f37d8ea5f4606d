/*
 * Builds a settings object from the parsed JSON asset. FromJson wraps the asset in one field
 * reader and passes it first over the single fields, then over the two row lists, and both passes
 * write straight into a default-constructed result. A field that cannot be read therefore keeps
 * the default given in the header.
 */
#include "toolkit/analytics/FirebaseSettings.h"

#include "toolkit/common/JsonFields.h"
#include "toolkit/common/SettingsAsset.h"

namespace NqToolKit {

std::optional<FirebaseSettings> FirebaseSettings::Load() { return LoadSettingsAsset<FirebaseSettings>(); }

FirebaseSettings FirebaseSettings::FromJson(const nlohmann::json& asset) {
    FirebaseSettings result;
    const JsonFields fields(asset, RESOURCE_PATH);
    result.ReadSwitches(fields);
    result.ReadRows(fields);
    return result;
}

void FirebaseSettings::ReadSwitches(const JsonFields& fields) {
    // The strings are the keys used inside the asset, so a member can be renamed freely but its
    // string must stay, or the stored value is no longer found.
    fields.Read("debugMode", debugMode);
    fields.Read("enableFirebase", enableFirebase);
    fields.Read("enableRemoteConfig", enableRemoteConfig);
    fields.Read("enableAnalytics", enableAnalytics);
    fields.Read("enableFCM", enableFCM);
    fields.Read("enableAppsFlyer", enableAppsFlyer);
    fields.Read("enableAppsFlyerPaidEvent", enableAppsFlyerPaidEvent);
    fields.Read("enableAppsFlyerAllEvent", enableAppsFlyerAllEvent);
    fields.Read("enableAdjust", enableAdjust);
    fields.Read("adjustCSV", adjustCSV);
    fields.Read("versionForceUpdate", versionForceUpdate);
    fields.Read("firstLevelShowRate", firstLevelShowRate);
    fields.Read("numberLevelBetweenShowRate", numberLevelBetweenShowRate);
    fields.Read("enableTutorial", enableTutorial);
    fields.Read("notificationPermissionsAndroid", notificationPermissionsAndroid);
    fields.Read("campaignLevelCompleteValid", campaignLevelCompleteValid);
    fields.Read("campaignAdInterViewValid", campaignAdInterViewValid);
    fields.Read("campaignAdVideoViewValid", campaignAdVideoViewValid);
    fields.Read("campaignAdTotalViewValid", campaignAdTotalViewValid);
    fields.Read("campaignDayValid", campaignDayValid);
    fields.Read("campaignSessionValid", campaignSessionValid);
}

void FirebaseSettings::ReadRows(const JsonFields& fields) {
    fields.ReadEach("CustomRemoteConfigs", [this](const JsonFields& row) {
        CustomRemoteConfig config;
        row.Read("key", config.key);
        row.Read("value", config.value);
        CustomRemoteConfigs.push_back(std::move(config));
    });
    fields.ReadEach("CustomAdjustEvents", [this](const JsonFields& row) {
        // Starts with three empty strings, so a row without an androidToken keeps an empty one,
        // which NqAdjust::GetToken treats as having no token.
        CustomAdjustEvent event("", "", "");
        row.Read("eventName", event.eventName);
        row.Read("androidToken", event.androidToken);
        row.Read("iosToken", event.iosToken);
        CustomAdjustEvents.push_back(std::move(event));
    });
}

}  // namespace NqToolKit
