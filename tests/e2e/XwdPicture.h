#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Texture2D.h"

namespace vestique_test {

// Reads a window dump written by xwd: true-colour pixels of 32 bits, as an X server on a 24-bit
// screen writes them. None for anything else.
std::optional<engine::Texture2D> ReadXwd(const std::filesystem::path& file);

}  // namespace vestique_test
