/*
 * Wraps a file descriptor so that files are created, opened, moved and replaced without
 * overwriting something by accident or blocking on a pipe. CreateNew and MoveToFreeName step
 * through numbered names until one is free, and Replace builds on CreateNew, Write and Finish
 * before it renames the result into place. The object owns its descriptor, and -1 means none.
 * Failed operations on a file leave their reason in problem_, so callers check IsOpen or the
 * returned bool first.
 */
#include "engine/device/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>
#include <utility>

namespace engine {

namespace {

std::string Reason(int error) { return std::strerror(error); }

}  // namespace

SafeFile SafeFile::CreateNew(const std::filesystem::path& path) {
    SafeFile file;
    // Tries the plain name and then kNameTries numbered ones.
    for (int n = 0; n <= kNameTries; ++n) {
        const std::filesystem::path name = n == 0 ? path : NextName(path, n);
        // O_EXCL makes the check and the creation one step: an existing name, even a dangling
        // link, fails with EEXIST.
        file.fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd_ >= 0) {
            file.path_ = name;
            return file;
        }
        // Only a taken name is worth another try; a missing folder, say, would fail for each name
        // alike. path_ stays empty here, which tells Replace that there is nothing to remove.
        if (errno != EEXIST) {
            file.problem_ = "cannot create " + name.string() + ": " + Reason(errno);
            return file;
        }
    }
    file.problem_ = "cannot create " + path.string() + ": it and the next " + std::to_string(kNameTries) +
                    " names are taken";
    return file;
}

SafeFile SafeFile::OpenRegular(const std::filesystem::path& path, int flags) {
    SafeFile file;
    file.path_ = path;
    // Opening a pipe for reading would wait for a writer, and for writing for a reader.
    file.fd_ = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file.fd_ < 0) {
        // Saved at once, because the calls inside NotRegular may overwrite errno.
        const int error = errno;
        // A pipe without a reader refuses a non-blocking writer: say what it is.
        const auto notRegular = NotRegular(path);
        file.problem_ = notRegular ? *notRegular : "cannot open " + path.string() + ": " + Reason(error);
        return file;
    }
    struct stat info {};
    // Checks the descriptor and not the path, so the answer is about the very file that was
    // opened.
    if (::fstat(file.fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.Close();
        file.problem_ = path.string() + " is not a regular file";
        return file;
    }
    ::fcntl(file.fd_, F_SETFL, ::fcntl(file.fd_, F_GETFL) & ~O_NONBLOCK);
    return file;
}

std::optional<std::string> SafeFile::NotRegular(const std::filesystem::path& path) {
    struct stat link {};
    // lstat looks at the link itself and stat at its target, which tells a missing name from a
    // link that leads nowhere. A missing name is no problem here and gives nullopt, like a regular
    // file.
    if (::lstat(path.c_str(), &link) != 0) return std::nullopt;
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) return path.string() + " is a link to nothing";
    if (!S_ISREG(target.st_mode)) return path.string() + " is not a regular file";
    return std::nullopt;
}

std::filesystem::path SafeFile::NextName(const std::filesystem::path& path, int n) {
    std::filesystem::path next = path;
    // Numbers go before the last extension: "save.txt" becomes "save-1.txt", and
    // "save.txt.partial" becomes "save.txt-1.partial".
    next.replace_filename(path.stem().string() + "-" + std::to_string(n) + path.extension().string());
    return next;
}

std::optional<std::filesystem::path> SafeFile::MoveToFreeName(const std::filesystem::path& from,
                                                               const std::filesystem::path& to, std::string& problem) {
    for (int n = 0; n <= kNameTries; ++n) {
        const std::filesystem::path name = n == 0 ? to : NextName(to, n);
        // RENAME_NOREPLACE makes the kernel refuse a taken name with EEXIST, so no separate check
        // can go stale before the move.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return name;
        // A file system without that kind of rename: a hard link never replaces either.
        if (errno == EINVAL && ::link(from.c_str(), name.c_str()) == 0) {
            ::unlink(from.c_str());
            return name;
        }
        // After a failed link, errno is the link's own, so a name taken there also leads to the
        // next number.
        if (errno != EEXIST) {
            problem = "cannot rename " + from.string() + " to " + name.string() + ": " + Reason(errno);
            return std::nullopt;
        }
    }
    problem = "cannot rename " + from.string() + " to " + to.string() + ": it and the next " +
              std::to_string(kNameTries) + " names are taken";
    return std::nullopt;
}

SafeFile::~SafeFile() { Close(); }

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
SafeFile::SafeFile(SafeFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)), problem_(std::move(other.problem_)) {}

// Writes the new content to a separate file and renames it over the old one, so that a failed
// write leaves the old file untouched. Returns nullopt on success and the reason otherwise.
std::optional<std::string> SafeFile::Replace(const std::filesystem::path& path, const void* bytes,
                                             std::size_t size) {
    std::error_code statusError;
    // symlink_status does not follow links, so a link at this path is refused even when it leads
    // to a regular file. A path that does not exist yet is accepted.
    const auto status = std::filesystem::symlink_status(path, statusError);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "not a regular file";
    std::filesystem::path partial = path;
    partial += ".partial";
    // A new file of our own beside it, whatever was planted at that name.
    SafeFile out = CreateNew(partial);
    // The order matters: Finish flushes the data to disk before the rename makes it visible under
    // the real name.
    if (!out.IsOpen() || !out.Write(bytes, size) || !out.Finish()) {
        if (!out.Path().empty()) ::unlink(out.Path().c_str());
        return out.Problem();
    }
    std::error_code error;
    // Both names are in the same folder, so this is a plain rename that replaces the old file in
    // one step.
    std::filesystem::rename(out.Path(), path, error);
    if (!error) return std::nullopt;
    ::unlink(out.Path().c_str());
    return error.message();
}

SafeFile& SafeFile::operator=(SafeFile&& other) noexcept {
    if (this != &other) {
        // Releases the descriptor held so far, which would otherwise leak.
        Close();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
        problem_ = std::move(other.problem_);
    }
    return *this;
}

bool SafeFile::Write(const void* bytes, std::size_t size) {
    const auto* at = static_cast<const char*>(bytes);
    // write may take fewer bytes than asked: if 4 of 10 go through, the next round starts 4 bytes
    // on with 6 left. A call interrupted by a signal is repeated.
    while (size > 0) {
        const ssize_t written = ::write(fd_, at, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return Fail("cannot write");
        at += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Reports the errors that Close ignores, so a caller who needs the data on disk calls this before
// the object goes away.
bool SafeFile::Finish() {
    if (::fsync(fd_) != 0) return Fail("cannot flush");
    // Given up before closing, because Linux frees the descriptor even when close reports an
    // error; a second close could hit a file opened since.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        problem_ = "cannot close " + path_.string() + ": " + Reason(errno);
        return false;
    }
    return true;
}

// May be called repeatedly, since the descriptor is reset to -1.
void SafeFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Reads errno, so it must directly follow the call that failed.
bool SafeFile::Fail(const std::string& what) {
    problem_ = what + " " + path_.string() + ": " + Reason(errno);
    return false;
}

}  // namespace engine
