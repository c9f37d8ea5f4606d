#pragma once

#include <filesystem>
#include <string>

// An exclusive lock on the save folder for as long as the game runs, so a second game on the same
// folder does not count the same session again or fight over the store's writes.
class SaveFolderLock {
public:
    enum class State { Held, HeldByAnother, Unusable };

    explicit SaveFolderLock(const std::filesystem::path& folder);
    ~SaveFolderLock();
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;

    State GetState() const { return state_; }
    // Why the folder cannot be used (for Unusable).
    const std::string& Problem() const { return problem_; }

    static constexpr const char* FILE_NAME = "vestique.lock";

private:
    State state_ = State::Unusable;
    std::string problem_;
    int fd_ = -1;
};
