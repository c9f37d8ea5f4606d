#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file opened so that nothing planted at its name can take the program over: a new file is
// created only where nothing is (a link at the name is never followed), and an existing one is
// opened only when it is a regular file, without waiting on a pipe.
class SafeFile {
public:
    static constexpr int kNameTries = 100;

    // A new file at `path`, or, when something has the name already, at the next free one of
    // NextName(path, 1), NextName(path, 2), ...
    static SafeFile CreateNew(const std::filesystem::path& path);
    // An existing regular file (or, with O_CREAT in `flags`, a new one) opened with `flags`.
    static SafeFile OpenRegular(const std::filesystem::path& path, int flags);
    // Why a program could not keep a file at `path`: something other than a regular file is there
    // (a folder, a pipe, a link to nothing). None when the name is free or holds a regular file.
    static std::optional<std::string> NotRegular(const std::filesystem::path& path);
    // "name-n.ext" beside "name.ext".
    static std::filesystem::path NextName(const std::filesystem::path& path, int n);
    // Renames `from` to `to`, or to its next free name, never replacing anything; the name taken,
    // or none with `problem` set.
    static std::optional<std::filesystem::path> MoveToFreeName(const std::filesystem::path& from,
                                                                const std::filesystem::path& to,
                                                                std::string& problem);
    // Writes `bytes` whole to a new file beside `path` and renames it over `path`; a link, pipe or
    // device at the name is left as it is. Why it failed, or none.
    static std::optional<std::string> Replace(const std::filesystem::path& path, const void* bytes,
                                              std::size_t size);

    SafeFile() = default;
    ~SafeFile();
    SafeFile(SafeFile&& other) noexcept;
    SafeFile& operator=(SafeFile&& other) noexcept;
    SafeFile(const SafeFile&) = delete;
    SafeFile& operator=(const SafeFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    const std::filesystem::path& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }

    // Writes all the bytes (false with Problem set otherwise).
    bool Write(const void* bytes, std::size_t size);
    // Flushes to the disk and closes; false with Problem set when either fails.
    bool Finish();
    void Close();

private:
    bool Fail(const std::string& what);

    int fd_ = -1;
    std::filesystem::path path_;
    std::string problem_;
};

}  // namespace engine
