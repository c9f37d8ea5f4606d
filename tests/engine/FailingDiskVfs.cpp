/*
 * Puts a shim between SQLite and its real file system so that tests can make disk calls fail on
 * demand. The constructor registers the shim as the default; from then on Open gives each file a
 * ShimFile that wraps the real file, and the file methods either return an error code or forward
 * to it. The chosen fault and the real file system are globals, because SQLite calls plain
 * functions, so one fault applies to all files opened through the shim, including those already
 * open.
 */
#include "tests/engine/FailingDiskVfs.h"

#include <atomic>

namespace engine {

namespace {

// Atomic, so a test can switch the fault while another thread is inside SQLite.
std::atomic<FailingDiskVfs::Fault> gFault{FailingDiskVfs::Fault::None};
sqlite3_vfs* gReal = nullptr;

struct ShimFile {
    // Must stay the first member: SQLite holds a pointer to this base, and Real casts it back to
    // the whole ShimFile.
    sqlite3_file base;
    sqlite3_file* real;  // allocated right after this struct
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<ShimFile*>(file)->real; }

int Close(sqlite3_file* f) {
    const int rc = Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    if (gFault == FailingDiskVfs::Fault::IoError) return SQLITE_IOERR_READ;
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
// A full disk stops writes while reads still work, so the two faults return different codes here.
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (gFault == FailingDiskVfs::Fault::FullDisk) return SQLITE_FULL;
    if (gFault == FailingDiskVfs::Fault::IoError) return SQLITE_IOERR_WRITE;
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    // Either fault fails a truncate, a full disk included, whereas Sync fails only on an I/O
    // error.
    if (gFault != FailingDiskVfs::Fault::None) return SQLITE_IOERR_TRUNCATE;
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (gFault == FailingDiskVfs::Fault::IoError) return SQLITE_IOERR_FSYNC;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
// Locks and shared memory ignore the fault, so a connection can still release its locks after a
// failed write.
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: no memory-mapped reads, so every read goes through Read.
const sqlite3_io_methods kMethods = {2,    Close,       Read,           Write,          Truncate,  Sync,
                                     FileSize, Lock,   Unlock,         CheckReservedLock, FileControl, SectorSize,
                                     DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, nullptr, nullptr};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* shim = reinterpret_cast<ShimFile*>(file);
    // SQLite allocates szOsFile bytes per file, so the real file's space begins right behind the
    // shim.
    shim->real = reinterpret_cast<sqlite3_file*>(shim + 1);
    // Cleared first, so that after the call a null tells that the real open set no methods.
    shim->real->pMethods = nullptr;
    // The real file system gets itself as the first argument, not the shim, since its functions
    // may rely on their own fields.
    const int rc = gReal->xOpen(gReal, name, shim->real, flags, outFlags);
    // SQLite calls xClose whenever the methods are set, even after a failed open, so the shim sets
    // its own exactly when the real file has some.
    shim->base.pMethods = shim->real->pMethods ? &kMethods : nullptr;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return gReal->xDelete(gReal, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return gReal->xAccess(gReal, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return gReal->xFullPathname(gReal, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return gReal->xDlOpen(gReal, name); }
void DlError(sqlite3_vfs*, int size, char* out) { gReal->xDlError(gReal, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return gReal->xDlSym(gReal, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { gReal->xDlClose(gReal, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return gReal->xRandomness(gReal, size, out); }
int Sleep(sqlite3_vfs*, int micro) { return gReal->xSleep(gReal, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return gReal->xCurrentTime(gReal, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return gReal->xGetLastError ? gReal->xGetLastError(gReal, size, out) : 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return gReal->xCurrentTimeInt64(gReal, out); }

}  // namespace

// The default must be looked up before the shim is registered, or the shim would find itself and
// forward to itself.
FailingDiskVfs::FailingDiskVfs() : real_(sqlite3_vfs_find(nullptr)) {
    gReal = real_;
    // Version 2 is the first with xCurrentTimeInt64; the system call overrides of version 3 are
    // not offered.
    vfs_.iVersion = 2;
    // Room for both parts: if ShimFile takes 16 bytes and the real file needs 120, SQLite
    // allocates 136. A smaller size would let the real file write past its memory.
    vfs_.szOsFile = static_cast<int>(sizeof(ShimFile)) + real_->szOsFile;
    vfs_.mxPathname = real_->mxPathname;
    vfs_.zName = "failing-disk";
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    vfs_.xAccess = Access;
    vfs_.xFullPathname = FullPathname;
    vfs_.xDlOpen = DlOpen;
    vfs_.xDlError = DlError;
    vfs_.xDlSym = DlSym;
    vfs_.xDlClose = DlClose;
    vfs_.xRandomness = Randomness;
    vfs_.xSleep = Sleep;
    vfs_.xCurrentTime = CurrentTime;
    vfs_.xGetLastError = GetLastError;
    vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
    // The 1 makes it the default, so databases opened without naming a file system go through it.
    sqlite3_vfs_register(&vfs_, 1);
}

// Connections opened through the shim must be closed by now, because they keep using vfs_, which
// goes away with this object.
FailingDiskVfs::~FailingDiskVfs() {
    // The fault is global and would otherwise carry over to the next instance.
    Set(Fault::None);
    sqlite3_vfs_unregister(&vfs_);
    // The real one is the default again.
    sqlite3_vfs_register(real_, 1);
}

void FailingDiskVfs::Set(Fault fault) { gFault = fault; }
FailingDiskVfs::Fault FailingDiskVfs::Current() { return gFault; }

}  // namespace engine
