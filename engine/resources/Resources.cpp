/*
 * Finds JSON assets under a process-wide data root and parses them. Load goes through Read, which
 * refuses bad paths, checks the file, opens it and parses it, logging the reason at the step that
 * fails; Load then counts the failure. The root and the counter are shared by all callers, and
 * setting a root starts the count at zero again.
 */
#include "engine/resources/Resources.h"

#include <fstream>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"
#include "engine/service/PersistentState.h"

namespace engine {

// A function-local static is built on first use, so it is ready even for calls made during
// start-up.
std::filesystem::path& Resources::Root() {
    static std::filesystem::path root = "data";
    return root;
}

// Atomic, so failed loads on several threads are each counted. The root is a plain path and must
// not change while another thread loads.
std::atomic<int>& Resources::Failures() {
    static std::atomic<int> failures{0};
    return failures;
}

void Resources::SetDataRoot(std::filesystem::path root) {
    Root() = std::move(root);
    Failures() = 0;
}

int Resources::FailedLoads() { return Failures(); }

const std::filesystem::path& Resources::DataRoot() { return Root(); }

std::filesystem::path Resources::FileFor(const std::string& path) {
    std::filesystem::path file = Root() / path;
    // The suffix is appended, not swapped in: a.b becomes a.b.json, while a.json stays as it is.
    if (file.extension() != ".json") file += ".json";
    return file;
}

bool Resources::Exists(const std::string& path) {
    // With the error code, a file system failure reads as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(FileFor(path), ec);
}

std::optional<nlohmann::json> Resources::Load(const std::string& path) {
    std::optional<nlohmann::json> asset = Read(path);
    if (!asset) ++Failures();
    return asset;
}

std::optional<nlohmann::json> Resources::Read(const std::string& path) {
    // Resource paths are relative names inside the data folder; anything that climbs out is refused.
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) {
        Log::Error("[Resources] Invalid resource path: " + path);
        return std::nullopt;
    }
    // The test goes part by part, so a/../b is refused while a..b is an ordinary name.
    for (const auto& part : relative) {
        if (part == "..") {
            Log::Error("[Resources] Invalid resource path: " + path);
            return std::nullopt;
        }
    }
    const std::filesystem::path file = FileFor(path);
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) {
        Log::Error("[Resources] Resource not found: " + path);
        return std::nullopt;
    }
    // A folder or a pipe in the asset's place is no asset (and a pipe would block the read).
    if (!std::filesystem::is_regular_file(status)) {
        Log::Error("[Resources] Resource is not a regular file: " + file.string());
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        Log::Error("[Resources] Resource cannot be read: " + file.string());
        return std::nullopt;
    }
    std::string error;
    nlohmann::json parsed = BoundedJson::Parse(in, &error);
    if (parsed.is_discarded()) {
        Log::Error("[Resources] Malformed resource " + path + ": " + error);
        return std::nullopt;
    }
    return parsed;
}

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("Resources", [] { engine::Resources::SetDataRoot("data"); });
}  // namespace
