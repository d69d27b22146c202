/*
 * Exercises PreferenceStore on a healthy file: typed reads and writes, fallbacks, deletes, and
 * when changes reach the disk. The store keeps changes in a buffer that its own reads see at once,
 * while other readers of the file see them only after Commit() or destruction. Tests therefore
 * check a value in up to three stages: buffered, committed and reopened. Some open the same file
 * with SQLite directly, either to inspect the stored rows or to hold a lock that makes a commit
 * fail.
 */
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <limits>
#include <memory>

#include "tests/platform/LogCapture.h"
#include "tests/platform/TempFolder.h"

namespace engine {
namespace {

class PreferenceStoreTest : public testing::Test {
 protected:
  std::filesystem::path File() const { return folder_ / "preferences.db"; }
  // Each call builds an independent store on the same file. Tests reset the old store before
  // reopening, so that its destructor has finished with the file first.
  std::unique_ptr<PreferenceStore> Open() const { return std::make_unique<PreferenceStore>(File()); }

  TempFolder folder_;
};

// Each value is read back while buffered, after Commit(), and from a reopened file.
TEST_F(PreferenceStoreTest, TypedValuesRoundTrip) {
  using Limits = std::numeric_limits<float>;
  const int ints[] = {0, 1, -1, 15000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
  // 0.1 and 1/3 have no exact binary or short decimal form, and the smallest and largest floats
  // sit at the ends of the range, so any rounding on the way to disk and back shows up.
  const float floats[] = {0.0f, -0.0f, 0.1f, 1.0f / 3.0f, 500.0f, Limits::denorm_min(), Limits::max(),
                          -Limits::max()};
  // The quote would break SQL put together from text, and "a\0b" needs its explicit length of 3,
  // because the literal alone would end at the zero byte.
  const std::string strings[] = {"", "null", "True", "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85",
                                 "'); DROP TABLE preferences; --", std::string("a\0b", 3), std::string(5000, 'z')};

  auto write = [&](PreferenceStore& store) {
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("int" + std::to_string(i), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(strings); ++i) store.SetString("string" + std::to_string(i), strings[i]);
  };
  auto check = [&](const PreferenceStore& store, const char* stage) {
    SCOPED_TRACE(stage);
    // The fallback 7 is not among the stored ints, so a lost key fails the check. With the default
    // of 0, losing the first entry would go unnoticed.
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store.GetInt("int" + std::to_string(i), 7), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i) {
      // Bits are compared because -0.0f == 0.0f holds, so a plain comparison would miss a lost
      // sign.
      EXPECT_EQ(std::bit_cast<uint32_t>(store.GetFloat("float" + std::to_string(i), 7)),
                std::bit_cast<uint32_t>(floats[i]))
          << floats[i];
    }
    for (size_t i = 0; i < std::size(strings); ++i) EXPECT_EQ(store.GetString("string" + std::to_string(i), "x"), strings[i]);
  };

  auto store = Open();
  write(*store);
  check(*store, "buffered");
  ASSERT_TRUE(store->Commit());
  EXPECT_FALSE(store->HasPendingChanges());
  check(*store, "committed");
  store.reset();
  check(*Open(), "reopened");
}

TEST_F(PreferenceStoreTest, MissingAndMistypedValuesReadAsFallback) {
  auto store = Open();
  EXPECT_EQ(store->GetInt("Bank"), 0);
  EXPECT_EQ(store->GetFloat("MusicVol"), 0.0f);
  EXPECT_EQ(store->GetString("name"), "");
  EXPECT_EQ(store->GetString("name", "null"), "null");
  EXPECT_FALSE(store->Find("name").has_value());

  store->SetString("word", "abc");
  store->SetString("half", "1.5");
  // Text that does not parse as the requested type gives the caller's fallback, not zero or an
  // error.
  EXPECT_EQ(store->GetInt("word", -3), -3);
  EXPECT_EQ(store->GetFloat("word", 2.0f), 2.0f);
  EXPECT_EQ(store->GetInt("half", -3), -3) << "a float text is not an int";
  // The same text "1.5" is refused as an int but accepted as a float, so the type is decided when
  // reading.
  EXPECT_EQ(store->GetFloat("half"), 1.5f);
}

TEST_F(PreferenceStoreTest, KeysAreExactText) {
  auto store = Open();
  store->SetInt("ActiveTraffic", 1);
  EXPECT_TRUE(store->HasKey("ActiveTraffic"));
  EXPECT_FALSE(store->HasKey("activetraffic"));
  EXPECT_FALSE(store->HasKey("ActiveTraffic "));
  EXPECT_FALSE(store->HasKey(""));
  // The empty string is a valid key like any other; the check before it only shows that it was not
  // set yet.
  store->SetInt("", 5);
  EXPECT_EQ(store->GetInt(""), 5);
}

TEST_F(PreferenceStoreTest, OversizedEntryIsRefusedAndLaterCommitsStillWork) {
  auto store = Open();
  LogCapture log;
  // One byte over the limit. The entry is refused when it is set and never joins the buffer, so it
  // cannot make the commit below fail.
  store->SetString("huge", std::string(PreferenceStore::kMaxTextBytes + 1, 'x'));
  EXPECT_FALSE(store->HasKey("huge"));
  EXPECT_TRUE(log.Contains("not stored", LogLevel::Error));
  store->SetInt("Bank", 1);
  EXPECT_TRUE(store->Commit());
}

TEST_F(PreferenceStoreTest, OverwriteKeepsOneEntry) {
  {
    auto store = Open();
    store->SetInt("Bank", 100);
    ASSERT_TRUE(store->Commit());
    // Overwrites a committed value twice within one batch. The file must end up with one row
    // holding the last value, not 100 or 200.
    store->SetInt("Bank", 200);
    store->SetInt("Bank", 300);
    ASSERT_TRUE(store->Commit());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* count = nullptr;
  // With a single row, max(value) is simply that row's value, so one query checks both the count
  // and the content.
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*), max(value) FROM preferences", -1, &count, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(count, 0), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(count, 1)), "300");
  sqlite3_finalize(count);
  sqlite3_close(db);
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
  auto store = Open();
  store->SetInt("a", 1);
  store->SetInt("b", 2);
  store->SetInt("c", 3);
  ASSERT_TRUE(store->Commit());

  store->DeleteKey("a");
  EXPECT_FALSE(store->HasKey("a")) << "a buffered delete hides the committed value";
  // Set and deleted within one batch, so the key must not appear in the file even though it was
  // never there to delete.
  store->SetInt("new", 4);
  store->DeleteKey("new");
  EXPECT_FALSE(store->HasKey("new"));
  ASSERT_TRUE(store->Commit());
  store.reset();
  store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("new"));
  EXPECT_EQ(store->GetInt("b"), 2);

  // Clears committed entries as well as buffered ones, but only those that exist at this point:
  // order within the buffer counts.
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  store->SetInt("after", 5);  // written after the clear, so it survives it
  EXPECT_EQ(store->GetInt("after"), 5);
  ASSERT_TRUE(store->Commit());
  store.reset();
  store = Open();
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("c"));
  EXPECT_EQ(store->GetInt("after"), 5);
}

TEST_F(PreferenceStoreTest, UncommittedWritesNeverReachTheFileBeforeCommit) {
  auto store = Open();
  store->SetInt("early", 1);
  ASSERT_TRUE(store->Commit());
  store->SetInt("late", 2);
  // Another reader of the file sees only what was committed.
  const PreferenceStore reader(File());
  EXPECT_EQ(reader.GetInt("early"), 1);
  EXPECT_FALSE(reader.HasKey("late"));
  ASSERT_TRUE(store->Commit());
  // The reader was opened before this commit and is not reopened, so it has to look at the file
  // again rather than at a copy loaded at the start.
  EXPECT_EQ(reader.GetInt("late"), 2);
}

TEST_F(PreferenceStoreTest, DestructionCommitsWhatIsBuffered) {
  // The temporary store dies at the end of the statement, and its destructor does the commit that
  // the next line reads back.
  Open()->SetString("quit", "saved");
  EXPECT_EQ(Open()->GetString("quit"), "saved");
}

// A commit the database refuses is reported, keeps every change buffered and readable, and
// goes through on a later try.
TEST_F(PreferenceStoreTest, RefusedCommitKeepsChangesForTheNextTry) {
  auto store = Open();
  store->SetInt("Bank", 100);
  ASSERT_TRUE(store->Commit());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
  // Takes SQLite's write lock while still letting others read, so the store stays open and only
  // its commit is refused.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  store->SetInt("Bank", 50);
  // Deleting a key that was never stored must not upset the failed commits or the retry.
  store->DeleteKey("gone");
  EXPECT_FALSE(store->Commit());
  // The second failure shows that the first one did not drop the buffer or leave the store in a
  // half-finished state.
  EXPECT_FALSE(store->Commit());
  EXPECT_TRUE(store->HasPendingChanges());
  EXPECT_EQ(store->GetInt("Bank"), 50);
  EXPECT_TRUE(log.Contains("commit failed", LogLevel::Error));

  // Rolling back changes nothing in the file, where Bank is still 100, so the 50 read at the end
  // proves that the retry wrote it.
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store->Commit());
  store.reset();
  EXPECT_EQ(Open()->GetInt("Bank"), 50);
}

}  // namespace
}  // namespace engine
