/*
 * Sits between SQLite and the system's file layer, passing calls on unless the current fault
 * forbids them. Register adds the layer to SQLite once, and Open pairs each file of ours with a
 * real one that the other file functions forward to. A refused call goes through Inject, which
 * returns an SQLite code and leaves an errno for LastError to report. The fault is shared by the
 * whole process, so Set also affects files that are already open.
 */
#include "tests/platform/FaultyVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

namespace engine {
namespace {

// Global because SQLite calls plain functions with no FaultyVfs at hand, and atomic because those
// calls may come from another thread than Set.
std::atomic<FaultyVfs::Fault> current{FaultyVfs::Fault::None};
// The errno of the last refused call, or 0 for none. It stays until the next Set.
std::atomic<int> injectedErrno{0};
// Null until Register has run; the functions below use it without checking.
sqlite3_vfs* system = nullptr;

FaultyVfs::Fault Now() { return current.load(); }

// A write on a full disk, for example, returns SQLITE_FULL here and leaves ENOSPC for LastError.
int Inject(int code, int error) {
  injectedErrno = error;
  return code;
}

// The system's file sits right behind ours in the memory SQLite gives.
struct File {
  // Must stay the first member, because SQLite hands over a sqlite3_file pointer that Of casts to
  // File.
  sqlite3_file base;
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};
File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
// Gives the system's method table. The calls below must also pass the system's own file and not
// `f`, or the system would read our header as its own state.
const sqlite3_io_methods* Real(sqlite3_file* file) { return Of(file)->Real()->pMethods; }

// SQLite owns the memory of both halves, so there is nothing of ours to release.
int Close(sqlite3_file* f) { return Real(f)->xClose(Of(f)->Real()); }
int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  return Real(f)->xRead(Of(f)->Real(), out, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
  // Refused before the system sees it, so no part of the data lands, even when it would overwrite
  // existing bytes.
  if (Now() == FaultyVfs::Fault::DiskFull) return Inject(SQLITE_FULL, ENOSPC);
  return Real(f)->xWrite(Of(f)->Real(), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  if (Now() == FaultyVfs::Fault::DiskFull) return Inject(SQLITE_FULL, ENOSPC);
  return Real(f)->xTruncate(Of(f)->Real(), size);
}
int Sync(sqlite3_file* f, int flags) { return Real(f)->xSync(Of(f)->Real(), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->xFileSize(Of(f)->Real(), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->xLock(Of(f)->Real(), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->xUnlock(Of(f)->Real(), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->xCheckReservedLock(Of(f)->Real(), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->xFileControl(Of(f)->Real(), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->xSectorSize(Of(f)->Real()); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->xDeviceCharacteristics(Of(f)->Real()); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // A nonzero `extend` asks for the shared memory of the write-ahead log to grow, which takes disk
  // space. With 0, regions that already exist can still be mapped.
  if (extend != 0 && Now() == FaultyVfs::Fault::DiskFull) return Inject(SQLITE_IOERR_SHMSIZE, ENOSPC);
  return Real(f)->xShmMap(Of(f)->Real(), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->xShmLock(Of(f)->Real(), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->xShmBarrier(Of(f)->Real()); }
int ShmUnmap(sqlite3_file* f, int remove) { return Real(f)->xShmUnmap(Of(f)->Real(), remove); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
  return Real(f)->xFetch(Of(f)->Real(), offset, amount, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return Real(f)->xUnfetch(Of(f)->Real(), offset, page); }

// Filled by position, so the order must match SQLite's struct. Version 3 tells SQLite that the
// shared memory functions and the Fetch pair are present.
const sqlite3_io_methods kMethods = {3,       Close,     Read,        Write,      Truncate,    Sync,
                                     FileSize, Lock,     Unlock,      CheckReservedLock, FileControl,
                                     SectorSize, DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier,
                                     ShmUnmap, Fetch,    Unfetch};

// SQLite passes a null name for temporary files. That counts as missing, and so does a check that
// fails.
bool Exists(const char* name) {
  int exists = 0;
  return name != nullptr && system->xAccess(system, name, SQLITE_ACCESS_EXISTS, &exists) == SQLITE_OK && exists != 0;
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  const FaultyVfs::Fault fault = Now();
  const bool denyCreate = fault == FaultyVfs::Fault::ReadOnlyFolder || fault == FaultyVfs::Fault::OtherOwner;
  // Comes before the flags are changed below, since it needs the CREATE bit. Under ReadOnlyFolder
  // an existing database passes and opens for writing, while a log file still to be created gets
  // SQLITE_CANTOPEN.
  if (denyCreate && (flags & SQLITE_OPEN_CREATE) != 0 && !Exists(name)) return Inject(SQLITE_CANTOPEN, EACCES);
  // As the system does with a file it may read but not write: open it read-only, quietly.
  if (fault == FaultyVfs::Fault::OtherOwner && (flags & SQLITE_OPEN_READWRITE) != 0) {
    // CREATE has to go together with READWRITE, because SQLite allows it only in that combination.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  File* ours = Of(file);
  // SQLite closes a file if its methods are set, even when opening failed. They start as null and
  // are set only if the system set its own, so Close has a real file to forward to.
  ours->base.pMethods = nullptr;
  const int code = system->xOpen(system, name, ours->Real(), flags, outFlags);
  if (ours->Real()->pMethods != nullptr) ours->base.pMethods = &kMethods;
  return code;
}

// Removing a file changes its folder, so both faults that protect the folder refuse it. A full
// disk does not.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  const FaultyVfs::Fault fault = Now();
  if (fault == FaultyVfs::Fault::ReadOnlyFolder || fault == FaultyVfs::Fault::OtherOwner) {
    return Inject(SQLITE_IOERR_DELETE, EACCES);
  }
  return system->xDelete(system, name, syncDir);
}

// The unnamed first argument is our own layer. The system's functions get `system` instead, since
// they expect their own data there.
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return system->xAccess(system, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return system->xFullPathname(system, name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) { return system->xRandomness(system, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return system->xSleep(system, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return system->xCurrentTime(system, out); }
// An injected error goes first, because errno still holds whatever an earlier real call left. The
// text buffer is not filled.
int LastError(sqlite3_vfs*, int, char*) { return injectedErrno.load() != 0 ? injectedErrno.load() : errno; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return system->xCurrentTimeInt64(system, out); }

void Register() {
  if (system != nullptr) return;
  system = sqlite3_vfs_find(nullptr);
  // Static because SQLite keeps the pointer for as long as the layer is registered.
  static sqlite3_vfs vfs{};
  vfs.iVersion = 2;
  // SQLite allocates this many bytes for a file, which must hold our File and the system's right
  // behind it.
  vfs.szOsFile = static_cast<int>(sizeof(File)) + system->szOsFile;
  vfs.mxPathname = system->mxPathname;
  vfs.zName = FaultyVfs::kName;
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = LastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps the system's layer as the default, so just the stores that ask for this one by
  // name can fail.
  sqlite3_vfs_register(&vfs, 0);
}

}  // namespace

FaultyVfs::FaultyVfs(Fault fault) {
  Register();
  Set(fault);
}

// Ends the fault but leaves the layer registered, ready for the next test.
FaultyVfs::~FaultyVfs() { Set(Fault::None); }

void FaultyVfs::Set(Fault fault) {
  // Cleared before the fault changes. The other way round, a call refused on another thread under
  // the new fault could lose its errno.
  injectedErrno = 0;
  current = fault;
}

}  // namespace engine
