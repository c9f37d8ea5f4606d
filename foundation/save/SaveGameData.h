#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The game's save record ("SaveGameData"); it has no members yet and is stored as {}.
class SaveGameData {
public:
    std::string ToJson() const { return "{}"; }
    static SaveGameData FromJson(const nlohmann::json& /*json*/) { return {}; }
};
