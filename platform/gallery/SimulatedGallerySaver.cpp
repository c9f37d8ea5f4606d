/*
 * Copies an image into an album folder on disk and reports how it went. SaveImageToGallery does
 * the whole copy before it returns and puts off only the callback, by one frame. Copy checks the
 * names, makes the album, has CopyBytes fill a temporary file and then moves that to its final
 * name. A step that fails ends the work with its reason in the Outcome, which goes to the log and
 * to the callback alike.
 */
#include "platform/gallery/SimulatedGallerySaver.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/device/SafeFile.h"
#include "engine/log/Log.h"

namespace platform {

// The folder set by hand wins, then a non-empty XDG_PICTURES_DIR, then Pictures under HOME. With
// HOME unset the result is ./Pictures, relative to the working directory.
std::filesystem::path SimulatedGallerySaver::PicturesFolder() const {
    if (picturesFolder_) return *picturesFolder_;
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && *xdg != '\0') return xdg;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "Pictures";
}

// A backslash is refused too, although POSIX allows it in names. A NUL would cut the name short
// once it is passed on as a C string.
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
    // Both values move into the closure because the callback runs after this call has returned.
    // The log lines above must come first, as they still read outcome.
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
    // The call also returns false when the folder already exists, so the error code is tested and
    // not the result.
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "Cannot make the album folder " + folder.string() + ": " + error.message()};
    const std::filesystem::path target = folder / fileName;
    // The copy is written under a hidden name of its own and gets its album name only when complete:
    // a full disk leaves no cut picture, and nothing already at a name (a link included) is touched.
    engine::SafeFile copy = engine::SafeFile::CreateNew(folder / ("." + fileName + ".partial"));
    std::string problem;
    // CopyBytes runs only on an open file. If opening failed, problem is still empty and the
    // reason comes from the copy itself.
    if (!copy.IsOpen() || !CopyBytes(source, copy, problem)) {
        if (problem.empty()) problem = copy.Problem();
        if (!copy.Path().empty()) ::unlink(copy.Path().c_str());
        return {false, "Cannot copy " + source.string() + " to " + target.string() + ": " + problem};
    }
    // The path that the move returns is the one reported, since it need not equal target.
    const auto saved = engine::SafeFile::MoveToFreeName(copy.Path(), target, problem);
    if (!saved) {
        ::unlink(copy.Path().c_str());
        return {false, "Cannot copy " + source.string() + " to " + target.string() + ": " + problem};
    }
    return {true, saved->string()};
}

bool SimulatedGallerySaver::CopyBytes(const std::filesystem::path& source, engine::SafeFile& copy,
                                      std::string& problem) {
    engine::SafeFile in = engine::SafeFile::OpenRegular(source, O_RDONLY);
    if (!in.IsOpen()) {
        problem = in.Problem();
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        // A read may fill only part of the buffer, so just the got bytes are written. Zero means
        // end of file, and a read interrupted by a signal is tried again.
        const ssize_t got = ::read(in.Fd(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            problem = "cannot read " + source.string() + ": " + std::strerror(errno);
            return false;
        }
        if (got == 0) break;
        if (!copy.Write(buffer, static_cast<std::size_t>(got))) {
            problem = copy.Problem();
            return false;
        }
    }
    // Reaching the end of the source is not enough: the copy counts as complete only when Finish
    // succeeds as well.
    if (copy.Finish()) return true;
    problem = copy.Problem();
    return false;
}

}  // namespace platform
