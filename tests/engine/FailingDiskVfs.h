#pragma once

#include <sqlite3.h>

namespace engine {

// While it lives, SQLite's default file system is one whose disk can be made to fail: writes as
// on a full disk, or every read and write as an I/O error. Everything else passes to the real one.
class FailingDiskVfs {
public:
    enum class Fault { None, FullDisk, IoError };

    FailingDiskVfs();
    ~FailingDiskVfs();
    FailingDiskVfs(const FailingDiskVfs&) = delete;
    FailingDiskVfs& operator=(const FailingDiskVfs&) = delete;

    static void Set(Fault fault);
    static Fault Current();

private:
    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
};

}  // namespace engine
