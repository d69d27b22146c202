#pragma once
// An SQLite file layer over the system's that fails the way a machine does, so stores can
// be tried on a full disk or a folder they may not write to while the tests run as root.
// Open a store with PreferenceStoreOptions{FaultyVfs::kName} and set the fault while it
// lives; files already open feel a change at once.
#include <string_view>

namespace engine {

class FaultyVfs {
 public:
  static constexpr const char* kName = "faulty";
  enum class Fault {
    None,
    DiskFull,        // every write and every growth of a file fails (ENOSPC)
    ReadOnlyFolder,  // no file can be created or removed (EACCES); existing ones can be written
    OtherOwner,      // existing files open only for reading, none can be created (EACCES)
  };

  explicit FaultyVfs(Fault fault = Fault::None);
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  void Set(Fault fault);
};

}  // namespace engine
