#pragma once

#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/resources/Resources.h"
#include "foundation/content/ContentSet.h"
#include "foundation/core/DebugExtensions.h"

// Reads content records from the data folder by resource path ("Content/DollSkins").
class ContentLoader {
public:
    // The record, or none with a logged error when the asset is missing or does not fit the record.
    template <class T>
    static std::optional<T> Load(const std::string& path) {
        const auto json = engine::Resources::Load(path);
        if (!json) return std::nullopt;
        try {
            return json->get<T>();
        } catch (const std::exception& error) {
            DebugExtensions::LogError("ContentLoader", "Bad content asset " + path + ": " + error.what());
            return std::nullopt;
        }
    }

    // The catalogue's assets, as named by the manifest asset (Content/AssetsManager).
    static ContentSet LoadSet(const std::string& manifestPath);
};
