#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Plain text and JSON files by path.
class CTxtManager {
public:
    // The file's lines, each followed by "\n"; none (with the error logged) when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& fileName);
    // Replaces the file's content with the text, creating the file when missing.
    static bool Write(const std::filesystem::path& aPath, const std::string& aContent);
    static std::optional<nlohmann::json> LoadJson(const std::filesystem::path& aPath);
};
