#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/device/SafeFile.h"
#include "platform/core/Deferred.h"
#include "platform/gallery/IGallerySaver.h"

namespace platform {

// The desktop's picture folder as the gallery: an album is a folder in $XDG_PICTURES_DIR (by
// default ~/Pictures), or in the folder set for it.
class SimulatedGallerySaver : public IGallerySaver {
public:
    void SaveImageToGallery(const std::filesystem::path& source, const std::string& album,
                            const std::string& fileName, SavedCallback onSaved = {}) override;

    void SetPicturesFolder(std::filesystem::path folder) { picturesFolder_ = std::move(folder); }
    std::filesystem::path PicturesFolder() const;

private:
    // Album and file names are single path parts: nothing is written outside the album.
    static bool IsPlainName(const std::string& name);
    struct Outcome {
        bool saved = false;
        std::string detail;  // the saved file, or why not
    };
    Outcome Copy(const std::filesystem::path& source, const std::string& album, const std::string& fileName) const;
    static bool CopyBytes(const std::filesystem::path& source, engine::SafeFile& copy, std::string& problem);

    std::optional<std::filesystem::path> picturesFolder_;
    Deferred deferred_;
};

}  // namespace platform
