/*
 * Reads and writes whole text files and parses JSON on top of Read. Failures are logged or
 * returned as an empty optional or false.
 */
#include "foundation/core/CTxtManager.h"

#include <fstream>

#include "engine/json/BoundedJson.h"
#include "engine/log/Log.h"

std::optional<std::string> CTxtManager::Read(const std::filesystem::path& fileName) {
    std::ifstream in(fileName);
    if (!in) {
        engine::Log::Error("Could not read file: " + fileName.string());
        return std::nullopt;
    }
    // getline strips the line end, so a last line without one gains it: "a" reads as "a\n".
    std::string text;
    std::string line;
    while (std::getline(in, line)) text += line + "\n";
    return text;
}

bool CTxtManager::Write(const std::filesystem::path& aPath, const std::string& aContent) {
    // Binary mode writes line ends exactly as given on every platform.
    std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        engine::Log::Error("Could not write file: " + aPath.string());
        return false;
    }
    out << aContent;
    return static_cast<bool>(out);
}

std::optional<nlohmann::json> CTxtManager::LoadJson(const std::filesystem::path& aPath) {
    const auto text = Read(aPath);
    // Read has already logged this failure.
    if (!text) return std::nullopt;
    std::string why;
    auto json = engine::BoundedJson::Parse(*text, &why);
    if (json.is_discarded()) {
        engine::Log::Error("Malformed JSON in file: " + aPath.string() + ": " + why);
        return std::nullopt;
    }
    return json;
}
