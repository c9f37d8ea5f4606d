#pragma once

#include <optional>

#include "engine/resources/Resources.h"

namespace NqToolKit {

// A settings asset by its resource path; none (with the loader's error logged) when it is missing or
// not JSON. T gives RESOURCE_PATH and FromJson.
template <typename T>
std::optional<T> LoadSettingsAsset() {
    const auto asset = engine::Resources::Load(T::RESOURCE_PATH);
    if (!asset) return std::nullopt;
    return T::FromJson(*asset);
}

}  // namespace NqToolKit
