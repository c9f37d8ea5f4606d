/*
 * Makes the save folder if needed and tries once, without waiting, to lock a file in it. Failures
 * are kept in state_ and problem_ for the caller to read.
 */
#include "app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

SaveFolderLock::SaveFolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        problem_ = "cannot make the save folder " + folder.string() + ": " + error.message();
        return;
    }
    const std::filesystem::path file = folder / FILE_NAME;
    // O_NOFOLLOW refuses a symbolic link at this name. O_CLOEXEC keeps programs started by the
    // game from inheriting the descriptor, which would hold the lock after the game ends.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = "cannot write in the save folder " + folder.string() + ": " + std::strerror(errno);
        return;
    }
    // The lock goes with the process, however it ends.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::HeldByAnother;
    } else {
        problem_ = "cannot lock the save folder " + folder.string() + ": " + std::strerror(errno);
    }
}

SaveFolderLock::~SaveFolderLock() {
    // Closing releases the lock; the file itself stays in the folder.
    if (fd_ >= 0) ::close(fd_);
}
