#include "platform/gallery/SimulatedGallerySaver.h"

#include <cstdlib>
#include <system_error>

#include "engine/log/Log.h"

namespace platform {

std::filesystem::path SimulatedGallerySaver::PicturesFolder() const {
    if (picturesFolder_) return *picturesFolder_;
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && *xdg != '\0') return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "Pictures";
}

bool SimulatedGallerySaver::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void SimulatedGallerySaver::SaveImageToGallery(const std::filesystem::path& source, const std::string& album,
                                               const std::string& fileName, SavedCallback onSaved) {
    Outcome outcome = Copy(source, album, fileName);
    if (outcome.saved) {
        engine::Log::Info("[Gallery] Saved " + outcome.detail);
    } else {
        engine::Log::Error("[Gallery] " + outcome.detail);
    }
    if (!onSaved) return;
    deferred_.AfterFrames(1, [outcome = std::move(outcome), onSaved = std::move(onSaved)] {
        onSaved(outcome.saved, outcome.detail);
    });
}

SimulatedGallerySaver::Outcome SimulatedGallerySaver::Copy(const std::filesystem::path& source,
                                                           const std::string& album,
                                                           const std::string& fileName) const {
    if (!IsPlainName(album) || !IsPlainName(fileName)) {
        return {false, "Refused album '" + album + "' or file name '" + fileName + "': not a plain name"};
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error)) return {false, "No image file at " + source.string()};
    const std::filesystem::path folder = PicturesFolder() / album;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "Cannot make the album folder " + folder.string() + ": " + error.message()};
    const std::filesystem::path target = folder / fileName;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, error);
    if (error) return {false, "Cannot copy " + source.string() + " to " + target.string() + ": " + error.message()};
    return {true, target.string()};
}

}  // namespace platform
