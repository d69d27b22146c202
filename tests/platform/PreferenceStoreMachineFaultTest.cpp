// Stores the machine keeps from being checked or written: never moved aside, never a hang.
#include <gtest/gtest.h>
#include <limits.h>

#include <functional>

#include "engine/platform/PreferenceStore.h"
#include "tests/platform/FaultyVfs.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Counts the entries of the folder itself and does not follow links, so a symlink loop counts as
// two entries.
size_t FilesIn(const fs::path& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
  return count;
}

// A way to build a path for which even asking whether the file exists ends in an error. `make` may
// first put things into the folder it is given.
struct UncheckablePath {
  const char* name;
  std::function<fs::path(const fs::path& folder)> make;  // the store's file
};

const UncheckablePath kUncheckable[] = {
    {"data folder is a symlink loop",
     [](const fs::path& folder) {
       // A symlink may point to something that does not exist yet. Once the second is made, a
       // leads to b and b to a, so resolving either one fails.
       fs::create_directory_symlink(folder / "b", folder / "a");
       fs::create_directory_symlink(folder / "a", folder / "b");
       return folder / "a" / "preferences.db";
     }},
    {"path longer than PATH_MAX",
     [](const fs::path& folder) { return folder / std::string(PATH_MAX + 10, 'x') / "preferences.db"; }},
};

class UncheckableStorePath : public testing::TestWithParam<UncheckablePath> {};

TEST_P(UncheckableStorePath, StartsInMemoryWithAClearError) {
  TempFolder folder;
  const fs::path file = GetParam().make(folder.Path());
  // Counted after `make` so that its symlinks are included: two for the loop, none for the long
  // path.
  const size_t before = FilesIn(folder.Path());
  LogCapture log;
  PreferenceStore store(file);
  // An empty File together with a Problem marks a store that works in memory. Commit below still
  // succeeds, since there is no file it could fail to write.
  EXPECT_TRUE(store.File().empty());
  EXPECT_FALSE(store.Problem().empty());
  EXPECT_TRUE(log.Contains("cannot be checked", LogLevel::Error)) << log.All();
  EXPECT_FALSE(log.Contains("damaged")) << log.All();
  store.SetInt("Bank", 15000);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(store.GetInt("Bank"), 15000);
  EXPECT_EQ(FilesIn(folder.Path()), before) << "nothing is written anywhere";
}

INSTANTIATE_TEST_SUITE_P(Paths, UncheckableStorePath, testing::ValuesIn(kUncheckable),
                         [](const testing::TestParamInfo<UncheckablePath>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "data folder is a symlink loop" gets underscores for its
                             // spaces. The cast is needed because isalnum is undefined for
                             // negative char values.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// One way for the machine to fail. `breakFiles` is null when the fault in the file layer is
// enough.
struct MachineFault {
  const char* name;
  FaultyVfs::Fault fault;
  // Breaks the machine around `file` beyond what the file layer fakes; returns the mend.
  std::function<std::function<void()>(const fs::path& file)> breakFiles;
  const char* cause;  // part of what the store says
};

// The causes are searched for with their capitals, so "Permission denied" and "permission denied"
// are not interchangeable.
const MachineFault kFaults[] = {
    {"disk full", FaultyVfs::Fault::DiskFull, nullptr, "No space left"},
    {"read-only data folder", FaultyVfs::Fault::ReadOnlyFolder, nullptr, "Permission denied"},
    {"store of another user", FaultyVfs::Fault::OtherOwner, nullptr, "permission denied"},
    {"write-ahead log is a folder", FaultyVfs::Fault::None,
     [](const fs::path& file) -> std::function<void()> {
       // SQLite keeps the log beside the database under the same name plus "-wal", so whatever
       // stands there gets in its way.
       const fs::path wal = file.string() + "-wal";
       fs::create_directory(wal);
       // Captures the path by value, because the local variable is gone by the time the mend runs.
       return [wal] { fs::remove(wal); };
     },
     "Is a directory"},
    {"write-ahead log is a symlink", FaultyVfs::Fault::None,
     [](const fs::path& file) -> std::function<void()> {
       const fs::path wal = file.string() + "-wal";
       // The target is never created. The link itself is what gets refused, and the expected cause
       // is part of the system's text for ELOOP. Removing it later takes away the link alone.
       fs::create_symlink(file.parent_path() / "elsewhere", wal);
       return [wal] { fs::remove(wal); };
     },
     "symbolic links"},
};

class MachineFaultTest : public testing::TestWithParam<MachineFault> {
 protected:
  // Writes good values through the system's own layer. The store is closed when the constructor
  // ends, before a test breaks anything.
  MachineFaultTest() {
    PreferenceStore intact(file_);
    intact.SetInt("Bank", 15000);
    intact.SetString("CAR_0", "owned");
    EXPECT_TRUE(intact.Commit());
  }

  TempFolder folder_;
  // Declared after folder_, which its initial value needs.
  const fs::path file_ = folder_ / "preferences.db";
};

TEST_P(MachineFaultTest, TheStoreIsKeptReadAndWrittenOnceTheFaultIsGone) {
  const MachineFault& c = GetParam();
  FaultyVfs vfs(c.fault);
  // Breaks the files before the store opens, so the store meets the fault from its first access.
  // Without `breakFiles` the mend stays empty and is skipped below.
  const std::function<void()> mend = c.breakFiles ? c.breakFiles(file_) : nullptr;
  LogCapture log;
  {
    PreferenceStore store(file_, PreferenceStoreOptions{FaultyVfs::kName, 0ms});
    // The store stays tied to its file, unlike one with an uncheckable path, which falls back to
    // memory.
    EXPECT_EQ(store.File(), file_);
    EXPECT_NE(store.Problem().find(c.cause), std::string::npos) << store.Problem();
    EXPECT_EQ(store.GetInt("Bank"), 15000) << "the saved values are read";
    EXPECT_EQ(store.GetString("CAR_0"), "owned");
    store.SetInt("Bank", 14000);
    EXPECT_FALSE(store.Commit()) << "writing cannot work yet";
    EXPECT_EQ(store.GetInt("Bank"), 14000) << "the change is kept";

    // Lifts the fault while the store is still open. Nothing is set again before the next Commit,
    // so that call has to write the 14000 kept from the failed one.
    vfs.Set(FaultyVfs::Fault::None);
    if (mend) mend();
    EXPECT_TRUE(store.Commit()) << "writing is tried again";
    EXPECT_TRUE(store.Problem().empty()) << store.Problem();
  }
  EXPECT_TRUE(log.Contains("cannot be written", LogLevel::Error)) << log.All();
  EXPECT_FALSE(log.Contains("damaged")) << log.All();
  // A store taken for damaged would show up here as a file moved aside under such a name.
  for (const auto& entry : fs::directory_iterator(folder_.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  }
  // Opened after the first store has closed and through the system's layer, so 14000 here comes
  // from the disk and not from memory.
  PreferenceStore after(file_);
  EXPECT_EQ(after.GetInt("Bank"), 14000);
  EXPECT_EQ(after.GetString("CAR_0"), "owned");
}

INSTANTIATE_TEST_SUITE_P(Faults, MachineFaultTest, testing::ValuesIn(kFaults),
                         [](const testing::TestParamInfo<MachineFault>& info) {
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

// Here the store opens healthy and saves once before the disk fills, so the fault reaches files
// that are already open.
TEST(PreferenceStoreMachineFault, DiskFillingUpWhileRunningKeepsChangesUntilThereIsRoom) {
  TempFolder folder;
  const fs::path file = folder / "preferences.db";
  FaultyVfs vfs;
  PreferenceStore store(file, PreferenceStoreOptions{FaultyVfs::kName, 0ms});
  store.SetInt("Bank", 1);
  ASSERT_TRUE(store.Commit());
  vfs.Set(FaultyVfs::Fault::DiskFull);
  store.SetInt("Bank", 2);
  EXPECT_FALSE(store.Commit());
  EXPECT_NE(store.Problem().find("full"), std::string::npos) << store.Problem();
  vfs.Set(FaultyVfs::Fault::None);
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(store.Problem().empty());
  // A second store reads the file while the first is still open, which shows that the change was
  // really written.
  EXPECT_EQ(PreferenceStore(file).GetInt("Bank"), 2);
}

}  // namespace
}  // namespace engine
