#pragma once

#include <exception>
#include <map>
#include <stdexcept>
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

    // Reads each group of the asset with `read`: an entry that is not an object, or whose members have
    // the wrong type, is skipped with an error naming the asset and the entry, and the rest still load.
    template <class Group, class Read>
    static std::vector<Group> ReadGroups(const std::string& resourcePath, const std::string& field, Read read) {
        std::vector<Group> groups;
        std::size_t index = 0;
        for (const auto& entry : Groups(resourcePath, field)) {
            try {
                if (!entry.is_object()) throw std::invalid_argument("not an object");
                groups.push_back(read(entry));
            } catch (const std::exception& error) {
                engine::Log::Error("Audio library " + resourcePath + ": " + field + "[" + std::to_string(index) +
                                   "] skipped: " + error.what());
            }
            ++index;
        }
        return groups;
    }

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
