/*
 * Converts textures to PNG bytes and back through libpng's simplified API, and moves those bytes
 * to and from disk. Write is Encode followed by WriteBytes; Read takes in the whole file and
 * passes it to Decode. A failure is logged where it happens and reaches the caller as an empty
 * vector, an empty optional or false.
 */
#include "engine/render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/device/SafeFile.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

std::vector<std::uint8_t> PngFile::Encode(const Texture2D& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) {
        Log::Error("PNG not encoded: the picture is empty");
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(texture.Width());
    image.height = static_cast<png_uint_32>(texture.Height());
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    const auto* pixels = texture.Rgba().data();
    // With a null buffer libpng only works out the size needed; the second call below fills a
    // buffer of that size. The row stride of 0 means rows packed without gaps.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + image.message);
        return {};
    }
    // The second call sets size to the bytes really written, so anything beyond them is cut off.
    bytes.resize(size);
    return bytes;
}

std::optional<Texture2D> PngFile::Decode(const std::vector<std::uint8_t>& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Log::Error("PNG not decoded: not a PNG picture");
        return std::nullopt;
    }
    // Set after the header is read, this makes libpng convert whatever the file holds to four
    // bytes a pixel: a 3 by 2 picture fills 24 bytes.
    image.format = PNG_FORMAT_RGBA;
    Texture2D texture(static_cast<int>(image.width), static_cast<int>(image.height));
    auto& pixels = texture.MutableRgba();
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Log::Error(std::string("PNG not decoded: ") + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return texture;
}

bool PngFile::WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // The picture replaces only a regular file: a link, device node or pipe at the name stays as it is.
    if (const auto problem = SafeFile::Replace(path, bytes.data(), bytes.size())) {
        Log::Error("Could not write the picture " + path + ": " + *problem);
        return false;
    }
    return true;
}

bool PngFile::Write(const std::string& path, const Texture2D& texture) {
    const auto bytes = Encode(texture);
    // Empty bytes mean Encode failed, so the file at the path is not touched.
    return !bytes.empty() && WriteBytes(path, bytes);
}

std::optional<Texture2D> PngFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Could not read the picture " + path);
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

}  // namespace engine
