#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

// PNG pictures through libpng: 8-bit RGBA, rows top to bottom.
class PngFile {
public:
    // Empty on failure (logged).
    static std::vector<std::uint8_t> Encode(const Texture2D& texture);
    static std::optional<Texture2D> Decode(const std::vector<std::uint8_t>& bytes);
    // Writes next to the path first and renames, so a failed write leaves no half file.
    static bool Write(const std::string& path, const Texture2D& texture);
    static bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static std::optional<Texture2D> Read(const std::string& path);
};

}  // namespace engine
