#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// Saves pictures into the device's gallery.
class IGallerySaver {
public:
    // Whether it was saved, and where (or why not).
    using SavedCallback = std::function<void(bool saved, const std::string& detail)>;

    virtual ~IGallerySaver() = default;
    // Copies the image file into the album under the file name; the callback, when given, runs on a
    // later frame.
    virtual void SaveImageToGallery(const std::filesystem::path& source, const std::string& album,
                                    const std::string& fileName, SavedCallback onSaved = {}) = 0;
};

}  // namespace platform
