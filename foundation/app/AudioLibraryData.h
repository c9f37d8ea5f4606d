#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

// The groups of an audio library's data asset ({"<field>": [{"name": ..., "clip": ...}]}), and the
// name map built from them: the first group of a name wins, a later one is skipped with a warning.
class AudioLibraryData {
public:
    // The asset's group array; empty, with an error, when the asset or the field is missing.
    static nlohmann::json Groups(const std::string& resourcePath, const std::string& field);

    template <class Group, class Clip>
    static std::map<std::string, Clip> NameMap(const std::vector<Group>& groups, const std::string& library) {
        std::map<std::string, Clip> map;
        for (const auto& group : groups) {
            if (!map.emplace(group.name, group.clip).second) {
                engine::Log::Warning(library + " lists the name twice, the first is kept: " + group.name);
            }
        }
        return map;
    }
};
