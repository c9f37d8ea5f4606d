#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Data assets by resource path ("Settings/AdSettingsData" reads <data>/Settings/AdSettingsData.json).
class Resources {
public:
    static void SetDataRoot(std::filesystem::path root);
    static const std::filesystem::path& DataRoot();
    // The asset, or none with a logged error when it is missing or malformed.
    static std::optional<nlohmann::json> Load(const std::string& path);
    static bool Exists(const std::string& path);
    // How many loads failed since the data root was set: the run reports a data folder with problems.
    static int FailedLoads();

private:
    static std::filesystem::path& Root();
    static std::atomic<int>& Failures();
    static std::optional<nlohmann::json> Read(const std::string& path);
    static std::filesystem::path FileFor(const std::string& path);
};

}  // namespace engine
