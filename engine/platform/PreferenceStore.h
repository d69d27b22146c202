#pragma once
// The persistent key-value preference store: one SQLite row per key, keys and values as
// text. Writes are buffered and reach the file together in one transaction at Commit(),
// which the engine calls at the end of every frame and at pause, scene change and quit;
// reads see the buffered writes at once.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
 public:
  static constexpr std::string_view kFileName = "preferences.db";
  // Longer keys or values are refused (logged, not stored): one entry the database cannot
  // take would otherwise fail every later commit.
  static constexpr size_t kMaxTextBytes = 16 * 1024 * 1024;

  // Opens or creates the store in `file`. A file that is damaged or cannot be opened is
  // moved aside under a dated name ("preferences.db.damaged-20260131-120000") and a fresh
  // store is started; if even that fails, the store lives in memory for this run. A file
  // that another process holds locked is left alone (memory store). Never throws.
  explicit PreferenceStore(const std::filesystem::path& file);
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

  // The file in use; empty while the store lives in memory.
  const std::filesystem::path& File() const { return file_; }

 private:
  enum class OpenResult { Opened, Locked, Damaged };
  OpenResult Open(const std::string& location);
  void Close();
  void MoveAside(const std::filesystem::path& file);
  std::optional<std::string> ReadFromFile(std::string_view key) const;
  bool WritePending();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  // Buffered since the last commit: a value to write, or none for a deleted key.
  std::map<std::string, std::optional<std::string>, std::less<>> pending_;
  // DeleteAll was called since the last commit; it runs before the buffered writes.
  bool clearAll_ = false;
  bool commitFailing_ = false;
  std::string lastError_;
};

}  // namespace engine
