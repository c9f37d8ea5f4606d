#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "toolkit/analytics/CustomAdjustEvent.h"
#include "toolkit/remote_config/CustomRemoteConfig.h"

namespace NqToolKit {

class JsonFields;

// The analytics module's settings asset.
class FirebaseSettings {
public:
    static constexpr const char* RESOURCE_PATH = "FirebaseSettingsData";

    // None (with the loader's error logged) when the asset is missing or not JSON.
    static std::optional<FirebaseSettings> Load();
    // A field of the wrong kind is logged and keeps its default.
    static FirebaseSettings FromJson(const nlohmann::json& asset);

    bool debugMode = false;
    bool enableFirebase = false;
    bool enableRemoteConfig = false;
    bool enableAnalytics = false;
    bool enableFCM = false;
    bool enableAppsFlyer = false;
    bool enableAppsFlyerPaidEvent = false;
    bool enableAppsFlyerAllEvent = false;
    bool enableAdjust = false;
    // Resource path of a text asset; not read.
    std::string adjustCSV;
    int versionForceUpdate = 0;
    int firstLevelShowRate = 0;
    int numberLevelBetweenShowRate = 0;
    bool enableTutorial = false;
    bool notificationPermissionsAndroid = false;
    std::string campaignLevelCompleteValid = "1,3,8,10,15,20";
    std::string campaignAdInterViewValid = "1,3,8,10,15,20";
    std::string campaignAdVideoViewValid = "1,3,8,10,15,20";
    std::string campaignAdTotalViewValid = "1,3,8,10,15,20";
    std::string campaignDayValid = "1,2,3,4,5,6,7";
    std::string campaignSessionValid = "1,2,3,4,5";
    std::vector<CustomRemoteConfig> CustomRemoteConfigs;
    std::vector<CustomAdjustEvent> CustomAdjustEvents;

private:
    void ReadSwitches(const JsonFields& fields);
    void ReadRows(const JsonFields& fields);
};

}  // namespace NqToolKit
