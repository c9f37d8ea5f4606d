#include "engine/render/PngFile.h"

#include <png.h>
#include <unistd.h>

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
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels, 0, nullptr)) {
        Log::Error(std::string("PNG not encoded: ") + image.message);
        return {};
    }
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
    const std::filesystem::path target(path);
    // The picture replaces only a regular file: a link, device node or pipe at the name stays as it is.
    std::error_code statusError;
    const auto status = std::filesystem::symlink_status(target, statusError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Error("Could not write the picture " + path + ": not a regular file");
        return false;
    }
    std::filesystem::path partial = target;
    partial += ".partial";
    // A new file of our own beside it, whatever was planted at that name.
    SafeFile out = SafeFile::CreateNew(partial);
    if (!out.IsOpen() || !out.Write(bytes.data(), bytes.size()) || !out.Finish()) {
        Log::Error("Could not write the picture " + path + ": " + out.Problem());
        if (!out.Path().empty()) ::unlink(out.Path().c_str());
        return false;
    }
    std::error_code error;
    std::filesystem::rename(out.Path(), target, error);
    if (error) {
        Log::Error("Could not write the picture " + path + ": " + error.message());
        ::unlink(out.Path().c_str());
        return false;
    }
    return true;
}

bool PngFile::Write(const std::string& path, const Texture2D& texture) {
    const auto bytes = Encode(texture);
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
