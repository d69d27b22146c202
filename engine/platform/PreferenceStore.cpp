#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

bool IsLockError(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Runs a statement that yields at most one text row; returns its first column, or ""
// for no row. `code` receives the failing result code.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* statement = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (code != SQLITE_OK) return std::nullopt;
  std::optional<std::string> result;
  code = sqlite3_step(statement);
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
    code = SQLITE_OK;
  } else if (code == SQLITE_DONE) {
    result = std::string();
    code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return result;
}

bool Step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string DateStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
  return buffer;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file) : file_(file) {
  OpenResult result = Open(file_.string());
  if (result == OpenResult::Damaged) {
    Log::Warning(Str("Preference store ", file_.string(), " is damaged or cannot be opened; starting a fresh one"));
    MoveAside(file_);
    result = Open(file_.string());
  }
  if (result != OpenResult::Opened) {
    Log::Error(Str("Preference store ", file_.string(), result == OpenResult::Locked ? " is locked by another process"
                                                                                       : " cannot be created",
                   "; preferences are kept in memory for this run"));
    file_.clear();
    Open(":memory:");
  }
}

PreferenceStore::~PreferenceStore() {
  Commit();
  Close();
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::string& location) {
  Close();
  int code = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::optional<std::string> check;
  // A crash may cut a commit short; the write-ahead log then simply lacks it. NORMAL
  // syncs only at checkpoints: a process crash loses nothing committed, a power cut at
  // worst the last commits, and neither corrupts the file.
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    const auto mode = QueryText(db_, "PRAGMA journal_mode=WAL", code);
    if (mode && *mode != "wal" && *mode != "memory") code = SQLITE_CANTOPEN;
  }
  if (code == SQLITE_OK) QueryText(db_, "PRAGMA synchronous=NORMAL", code);
  if (code == SQLITE_OK) check = QueryText(db_, "PRAGMA quick_check", code);
  if (code == SQLITE_OK && check != "ok") code = SQLITE_CORRUPT;
  if (code == SQLITE_OK) code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) code = sqlite3_prepare_v3(db_, "SELECT value FROM preferences WHERE key = ?1", -1,
                                                   SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
  if (code == SQLITE_OK) {
    code = sqlite3_prepare_v3(db_,
                              "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  }
  if (code == SQLITE_OK) code = sqlite3_prepare_v3(db_, "DELETE FROM preferences WHERE key = ?1", -1,
                                                   SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
  if (code == SQLITE_OK) code = sqlite3_prepare_v3(db_, "DELETE FROM preferences", -1,
                                                   SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr);
  if (code == SQLITE_OK) return OpenResult::Opened;

  const bool locked = IsLockError(code);
  Close();
  return locked ? OpenResult::Locked : OpenResult::Damaged;
}

void PreferenceStore::Close() {
  for (sqlite3_stmt** statement : {&select_, &upsert_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// The damaged file keeps its write-ahead log and index beside it, so nothing of it is lost
// and no stale log is ever replayed into the fresh store.
void PreferenceStore::MoveAside(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::not_found) return;
  const std::string base = file.string() + ".damaged-" + DateStamp();
  std::string aside = base;
  for (int n = 2; std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found; ++n) {
    aside = base + "-" + std::to_string(n);
  }
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error(Str("Damaged preference store cannot be moved aside: ", error.message()));
    return;
  }
  Log::Warning(Str("Damaged preference store moved to ", aside));
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, error)) std::filesystem::rename(companion, aside + suffix, error);
  }
}

void PreferenceStore::SetInt(std::string_view key, int value) { SetString(key, NumberText::FromInt(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value) { SetString(key, NumberText::FromFloat(value)); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (key.size() > kMaxTextBytes || value.size() > kMaxTextBytes) {
    Log::Error(Str("Preference not stored: key or value longer than ", kMaxTextBytes, " bytes"));
    return;
  }
  const auto it = pending_.find(key);
  if (it != pending_.end()) {
    it->second = std::string(value);
  } else {
    pending_.emplace(std::string(key), std::string(value));
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const auto text = Find(key);
  if (!text) return fallback;
  return NumberText::ToInt(*text).value_or(fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const auto text = Find(key);
  if (!text) return fallback;
  return NumberText::ToFloat(*text).value_or(fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  auto text = Find(key);
  return text ? std::move(*text) : std::string(fallback);
}

std::optional<std::string> PreferenceStore::Find(std::string_view key) const {
  if (key.size() > kMaxTextBytes) return std::nullopt;
  const auto it = pending_.find(key);
  if (it != pending_.end()) return it->second;
  if (clearAll_) return std::nullopt;
  return ReadFromFile(key);
}

std::optional<std::string> PreferenceStore::ReadFromFile(std::string_view key) const {
  if (select_ == nullptr) return std::nullopt;
  BindText(select_, 1, key);
  std::optional<std::string> value;
  const int code = sqlite3_step(select_);
  if (code == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
  } else if (code != SQLITE_DONE) {
    Log::Error(Str("Preference store read failed: ", sqlite3_errmsg(db_)));
  }
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return value;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (key.size() > kMaxTextBytes) return;
  const auto it = pending_.find(key);
  if (it != pending_.end()) {
    it->second.reset();
  } else {
    pending_.emplace(std::string(key), std::nullopt);
  }
}

void PreferenceStore::DeleteAll() {
  pending_.clear();
  clearAll_ = true;
}

bool PreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  const bool written = WritePending();
  if (written) {
    pending_.clear();
    clearAll_ = false;
    if (commitFailing_) Log::Info("Preference store commits again");
  } else if (!commitFailing_) {
    // Logged once per failing stretch: a full disk would otherwise log every frame.
    Log::Error(Str("Preference store commit failed (changes kept for the next try): ", lastError_));
  }
  commitFailing_ = !written;
  return written;
}

bool PreferenceStore::WritePending() {
  if (db_ == nullptr) {
    lastError_ = "no database";
    return false;
  }
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    lastError_ = sqlite3_errmsg(db_);
    return false;
  }
  bool ok = !clearAll_ || Step(deleteAll_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    BindText(statement, 1, key);
    if (value) BindText(statement, 2, *value);
    ok = Step(statement);
    sqlite3_clear_bindings(statement);
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  lastError_ = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace engine
