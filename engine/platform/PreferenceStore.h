#pragma once
// The persistent key-value preference store: one SQLite row per key, keys and values as
// text. Writes are buffered and reach the file together in one transaction at Commit(),
// which the engine calls at the end of every frame and at pause, scene change and quit;
// reads see the buffered writes at once.
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct PreferenceStoreOptions {
  // The SQLite file layer by name; empty for the system's. Tests put disk faults in through one.
  std::string vfs;
  // How often a store that cannot be written is tried again for writing.
  std::chrono::milliseconds retryInterval{5000};
};

class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.db";
  // Longer keys or values are refused (logged, not stored): one entry the database cannot
  // take would otherwise fail every later commit.
  static constexpr size_t kMaxTextBytes = 16 * 1024 * 1024;

  // Opens or creates the store in `file`. Never throws, never waits.
  // - A file proven damaged (not a database, or failing its integrity check) is moved aside
  //   under a dated name ("preferences.db.damaged-20260131-120000") and a fresh store starts.
  // - A file the machine keeps from being written (full disk, no permission, read-only
  //   folder, a broken "-wal" beside it) is kept: its values are read where they can be,
  //   changes stay buffered, and writing is tried again every `retryInterval`.
  // - A path that cannot be checked at all (a symlink loop, a name too long, a folder that
  //   cannot be searched), or a file another process holds locked, is left alone: the store
  //   lives in memory for this run.
  // Problem() then says why nothing is saved.
  explicit PreferenceStore(const std::filesystem::path& file, PreferenceStoreOptions options = {});
  // Commits what is still buffered.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // A missing key, or a value that is not a number of the type, reads as `fallback`.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // The stored text, or none for a missing key.
  std::optional<std::string> Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key).has_value(); }

  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every buffered change in one transaction. On failure nothing of it is written,
  // the changes stay buffered for the next call, and the result is false.
  bool Commit();
  bool HasPendingChanges() const { return clearAll_ || !pending_.empty(); }
  // Counts the calls that changed what reads give; equal counts mean equal reads, so a
  // caller may keep what it read for as long as the count stays.
  unsigned long long Revision() const { return revision_; }

  // The file in use; empty while the store lives in memory.
  const std::filesystem::path& File() const { return file_; }
  // Why changes do not reach the file (a short cause such as "database or disk is full");
  // empty while they do.
  const std::string& Problem() const { return problem_; }

 private:
  enum class OpenResult { Opened, Locked, Damaged, Unavailable };
  enum class Access { ReadWrite, ReadOnly, Immutable };
  OpenResult Open(const std::string& location, Access access);
  // Opens the file for writing; a file proven damaged (or `notAFile`) is moved aside first.
  OpenResult OpenForWriting(bool notAFile);
  // After a failed read-write open: reads from the file where it can be read.
  void OpenForReading();
  void UseMemory(std::string problem);
  void RetryWriting();
  void Close();
  bool MoveAside(const std::filesystem::path& file);
  std::optional<std::string> ReadFromFile(std::string_view key) const;
  bool WritePending();

  std::filesystem::path file_;
  PreferenceStoreOptions options_;
  // Set while the file cannot be written; commits then open it again for writing at most
  // once per retry interval.
  bool readOnly_ = false;
  std::chrono::steady_clock::time_point nextRetry_;
  std::string problem_;
  std::string openError_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  // Buffered since the last commit: a value to write, or none for a deleted key.
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  // DeleteAll was called since the last commit; it runs before the buffered writes.
  bool clearAll_ = false;
  unsigned long long revision_ = 0;
  bool commitFailing_ = false;
  std::string lastError_;
};

}  // namespace engine
