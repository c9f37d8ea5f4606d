#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace NqToolKit {

// The toolkit's common settings asset: debug switches, links and the connection watch.
class CommonSettings {
public:
    static constexpr const char* RESOURCE_PATH = "CommonSettingsData";

    // None (with the loader's error logged) when the asset is missing or not JSON.
    static std::optional<CommonSettings> Load();
    // A field of the wrong kind is logged and keeps its default.
    static CommonSettings FromJson(const nlohmann::json& asset);

    std::string GameID;
    std::string BuildInforUrl;
    bool EnableProductBuild = false;
    bool DisableAllDebugMode = false;
    bool DisableAllDebugLog = false;
    bool DisableInGameDebug = false;
    std::string PolicyLink;
    std::string TermOfService;
    std::string PackageNameIOS;
    std::string CustomNameBuild;
    std::string CustomPathBuild;
    bool EnableCheckNetworkReachability = true;
    bool EnableCheckInternetConnection = true;
    int IntervalCheckConnection = 30;
};

}  // namespace NqToolKit
