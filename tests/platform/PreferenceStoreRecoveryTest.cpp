/*
 * Feeds PreferenceStore files it cannot use as they are and checks what becomes of them. The
 * parameterized test runs each entry of kDamages against a new folder, opens a store on the
 * result, and expects one file set aside, a warning and a working store at the original path. The
 * separate tests cover the neighbouring cases: an empty file, repeated damage, a file locked by
 * another connection and a folder that does not exist yet. MovedAside() tells damage from the
 * rest, since only damage may leave a renamed file behind.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <memory>

#include "engine/platform/PreferenceStore.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Replaces the whole file. The length is passed explicitly, so zero bytes are written too, and
// empty input still creates a file of length zero. The stream is a temporary, so the data is
// flushed and closed before the function returns.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A committed store of many pages, closed so everything is in the main file.
void WriteLargeStore(const fs::path& file) {
  PreferenceStore store(file);
  // The values alone come to 2000 x 100 = 200,000 bytes, so cutting the file in half or
  // overwriting bytes 12288 to 28671 hits stored content.
  for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  ASSERT_TRUE(store.Commit());
}

// Creates the database if the file does not exist. A failed ASSERT leaves only this helper, not
// the test that called it.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("preferences.db.damaged-")) found.push_back(entry.path());
  }
  return found;
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> damage;
};

const DamageCase kDamages[] = {
    {"garbage bytes", [](const fs::path& file) { WriteBytes(file, std::string(8192, '\x5A')); }},
    {"text file", [](const fs::path& file) { WriteBytes(file, "Bank=15000\nFirstInit=True\n"); }},
    {"truncated to half",
     [](const fs::path& file) {
       // The store is already destroyed when this returns, so the size read next is that of a
       // finished file.
       WriteLargeStore(file);
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"truncated inside the header",
     [](const fs::path& file) {
       WriteLargeStore(file);
       // An SQLite header is 100 bytes long, so 50 bytes cannot hold even that.
       fs::resize_file(file, 50);
     }},
    {"pages overwritten",
     [](const fs::path& file) {
       WriteLargeStore(file);
       // Opening for both reading and writing keeps the existing content; output mode alone would
       // empty the file.
       std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
       // The first 12288 bytes, header included, stay intact, so the file still begins like a
       // valid database and the damage lies deeper in.
       out.seekp(4096 * 3);
       const std::string junk(4096 * 4, '\xA5');
       out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
     }},
    {"directory in its place", [](const fs::path& file) { fs::create_directories(file / "inside"); }},
    {"other program's table of the same name",
     [](const fs::path& file) { RunSql(file, "CREATE TABLE preferences (id INTEGER, data BLOB)"); }},
};

class PreferenceStoreRecoveryTest : public testing::TestWithParam<DamageCase> {
 protected:
  TempFolder folder_;
};

TEST_P(PreferenceStoreRecoveryTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
  const fs::path file = folder_ / "preferences.db";
  GetParam().damage(file);
  LogCapture log;
  {
    PreferenceStore store(file);
    EXPECT_EQ(store.File(), file) << "the fresh store lives in the same place";
    // WriteLargeStore() commits a "key1", so this also shows that the fresh store does not carry
    // old entries over.
    EXPECT_FALSE(store.HasKey("key1"));
    store.SetInt("Bank", 15000);
    ASSERT_TRUE(store.Commit());
  }
  EXPECT_TRUE(log.Contains("damaged", LogLevel::Warning)) << log.All();
  EXPECT_EQ(MovedAside(folder_.Path()).size(), 1u);
  // The first store was closed at the end of the block above, so the value can only come from the
  // file.
  EXPECT_EQ(PreferenceStore(file).GetInt("Bank"), 15000);
}

INSTANTIATE_TEST_SUITE_P(Damages, PreferenceStoreRecoveryTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<DamageCase>& info) {
                           // Test names may hold only letters, digits and underscores, so "garbage
                           // bytes" becomes "garbage_bytes". Two cases whose names differ only in
                           // replaced characters would clash.
                           std::string name = info.param.name;
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

TEST(PreferenceStoreRecovery, EmptyFileIsAFreshStoreNotDamage) {
  TempFolder folder;
  // SQLite treats a file of zero length as a new, empty database.
  WriteBytes(folder / "preferences.db", "");
  PreferenceStore store(folder / "preferences.db");
  store.SetInt("x", 1);
  EXPECT_TRUE(store.Commit());
  EXPECT_TRUE(MovedAside(folder.Path()).empty());
}

TEST(PreferenceStoreRecovery, SecondDamageOnTheSameSecondGetsItsOwnName) {
  TempFolder folder;
  const fs::path file = folder / "preferences.db";
  // The store closes at the end of each round, before the next round overwrites the file. Both
  // rounds can fall within one second, so a name built from the time alone would clash and leave
  // one file instead of two.
  for (int round = 0; round < 2; ++round) {
    WriteBytes(file, std::string(4096, '\x01'));
    PreferenceStore store(file);
  }
  EXPECT_EQ(MovedAside(folder.Path()).size(), 2u);
}

// A store another process holds locked is not damage: it must never be moved aside.
TEST(PreferenceStoreRecovery, LockedFileIsLeftAloneAndTheRunUsesMemory) {
  TempFolder folder;
  const fs::path file = folder / "preferences.db";
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  // The open transaction keeps the exclusive lock until the COMMIT at the end of the test, so the
  // store meets a locked file for its whole life.
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; CREATE TABLE held (x)", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    PreferenceStore store(file);
    // An empty path marks a store that has no file behind it; setting, committing and reading
    // still work within the run.
    EXPECT_TRUE(store.File().empty());
    EXPECT_TRUE(log.Contains("locked", LogLevel::Error)) << log.All();
    store.SetInt("Bank", 5);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("Bank"), 5);
  }
  EXPECT_TRUE(MovedAside(folder.Path()).empty());
  sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
}

// A folder that is missing is no damage: changes are kept and saved once it is there.
TEST(PreferenceStoreRecovery, UncreatableFileKeepsChangesAndIsWrittenOnceItCanBe) {
  TempFolder folder;
  const fs::path file = folder / "missing-folder" / "preferences.db";
  LogCapture log;
  PreferenceStore store(file, PreferenceStoreOptions{"", std::chrono::milliseconds(0)});
  EXPECT_EQ(store.File(), file);
  EXPECT_FALSE(store.Problem().empty());
  store.SetString("k", "v");
  EXPECT_FALSE(store.Commit());
  EXPECT_EQ(store.GetString("k"), "v");
  EXPECT_TRUE(log.Contains("cannot be created", LogLevel::Error)) << log.All();
  EXPECT_FALSE(log.Contains("damaged")) << log.All();

  // Nothing is set again after this: the same store object must create the file and write the
  // change left over from the failed commit.
  fs::create_directory(folder / "missing-folder");
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(PreferenceStore(file).GetString("k"), "v");
}

}  // namespace
}  // namespace engine
