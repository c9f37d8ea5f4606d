#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/log/Log.h"

namespace engine {

std::filesystem::path& Resources::Root() {
    static std::filesystem::path root = "data";
    return root;
}

void Resources::SetDataRoot(std::filesystem::path root) { Root() = std::move(root); }

const std::filesystem::path& Resources::DataRoot() { return Root(); }

std::filesystem::path Resources::FileFor(const std::string& path) {
    std::filesystem::path file = Root() / path;
    if (file.extension() != ".json") file += ".json";
    return file;
}

bool Resources::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(FileFor(path), ec);
}

std::optional<nlohmann::json> Resources::Load(const std::string& path) {
    // Resource paths are relative names inside the data folder; anything that climbs out is refused.
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        Log::Error("[Resources] Invalid resource path: " + path);
        return std::nullopt;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            Log::Error("[Resources] Invalid resource path: " + path);
            return std::nullopt;
        }
    }
    std::ifstream in(FileFor(path));
    if (!in) {
        Log::Error("[Resources] Resource not found: " + path);
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        Log::Error("[Resources] Malformed resource " + path + ": " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
