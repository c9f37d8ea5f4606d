#pragma once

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

private:
    static std::filesystem::path& Root();
    static std::filesystem::path FileFor(const std::string& path);
};

}  // namespace engine
