/*
 * Fills the settings object from a JSON asset, one named field at a time. A field that is absent
 * or null keeps the default given in the class.
 */
#include "toolkit/common/CommonSettings.h"

#include "toolkit/common/JsonFields.h"
#include "toolkit/common/SettingsAsset.h"

namespace NqToolKit {

std::optional<CommonSettings> CommonSettings::Load() { return LoadSettingsAsset<CommonSettings>(); }

CommonSettings CommonSettings::FromJson(const nlohmann::json& asset) {
    CommonSettings result;
    // RESOURCE_PATH serves here as the label in log messages, as in "CommonSettingsData.GameID".
    // The reader points into the asset, which must outlive it.
    const JsonFields fields(asset, RESOURCE_PATH);
    fields.Read("GameID", result.GameID);
    fields.Read("BuildInforUrl", result.BuildInforUrl);
    fields.Read("EnableProductBuild", result.EnableProductBuild);
    fields.Read("DisableAllDebugMode", result.DisableAllDebugMode);
    fields.Read("DisableAllDebugLog", result.DisableAllDebugLog);
    fields.Read("DisableInGameDebug", result.DisableInGameDebug);
    fields.Read("PolicyLink", result.PolicyLink);
    fields.Read("TermOfService", result.TermOfService);
    fields.Read("PackageNameIOS", result.PackageNameIOS);
    fields.Read("CustomNameBuild", result.CustomNameBuild);
    fields.Read("CustomPathBuild", result.CustomPathBuild);
    fields.Read("EnableCheckNetworkReachability", result.EnableCheckNetworkReachability);
    fields.Read("EnableCheckInternetConnection", result.EnableCheckInternetConnection);
    // A stored 60 replaces the default 30; 60.5 or "60" is logged and leaves 30.
    fields.Read("IntervalCheckConnection", result.IntervalCheckConnection);
    return result;
}

}  // namespace NqToolKit
