/*
 * Keeps preferences in a buffer of pending changes over an SQLite table, and moves the buffer into
 * the table in one transaction. The constructor settles on one of three states: a writable file, a
 * file that is at most read while writing is retried, or a database in memory. Setters and deletes
 * touch only the buffer; reads ask the buffer first and the table second. Commit empties the
 * buffer only after the transaction succeeded, so a failed one can be repeated. Each change of
 * state goes through Open, which closes the old connection and its statements first.
 */
#include "engine/platform/PreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <system_error>

#include "engine/core/EchoText.h"
#include "engine/core/Log.h"
#include "engine/platform/NumberText.h"

namespace engine {
namespace {

// IF NOT EXISTS lets this run at every writable open. The primary key is also what the upsert's ON
// CONFLICT (key) needs.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID";

// Bounds the search in MoveAside: the plain dated name, then "-2" to "-100", which makes 100
// names.
constexpr int kMostAsideNames = 100;

// Extended result codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xFF is 5, SQLITE_BUSY. Comparing the whole code would miss such variants.
bool IsLockError(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Also true for the SQLITE_CORRUPT that Open sets itself when the integrity check answers anything
// but "ok".
bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// SQLite's words, with the system's reason where it has one:
// "unable to open database file (Is a directory)".
std::string Cause(sqlite3* db) {
  // sqlite3_open_v2 leaves a null handle only when it cannot allocate one, so there is no
  // connection to ask for a message.
  if (db == nullptr) return "out of memory";
  std::string cause = sqlite3_errmsg(db);
  if (const int system = sqlite3_system_errno(db); system != 0) {
    cause += " (" + std::generic_category().message(system) + ")";
  }
  return cause;
}

// The file as a URI that reads it as it stands, without locks or its write-ahead log:
// the last way to read a store whose companions cannot be opened.
std::string ImmutableUri(const std::filesystem::path& file) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  // Bytes outside the plain set are percent-encoded, so a '?', '#' or '%' in a folder name cannot
  // end or alter the path part: a space, 0x20, becomes "%20". The unsigned cast matters for UTF-8
  // bytes, which may be negative as char and would break both isalnum and the kHex index.
  for (const char c : std::filesystem::absolute(file).string()) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri + "?immutable=1";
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
    // Copied before the finalize below, which frees the memory the column pointer refers to.
    result = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 0))) : std::string();
    code = SQLITE_OK;
  } else if (code == SQLITE_DONE) {
    result = std::string();
    code = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return result;
}

// SQLITE_DONE is the one success, as the statements run through here return no rows. The reset
// makes the statement ready for new bindings, which SQLite refuses on one still in progress.
bool Step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  return code == SQLITE_DONE;
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so `text` must outlive the step;
// callers clear the bindings afterwards. The cast to int holds because keys and values are limited
// to kMaxTextBytes.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// UTC in the form "20260131-120000", 15 characters plus the terminator.
std::string DateStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  gmtime_r(&now, &parts);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
  return buffer;
}

}  // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& file, PreferenceStoreOptions options)
    : file_(file), options_(std::move(options)) {
  // symlink_status looks at the link itself, so a dangling link counts as existing. The type
  // `none` means the lookup failed, which differs from not_found: there a new file may be created.
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::symlink_status(file_, error).type();
  if (type == std::filesystem::file_type::none) {
    Log::Error(Str("Preference store ", EchoText::OfPath(file_), " cannot be checked: ", error.message(),
                   "; preferences are kept in memory for this run"));
    // UseMemory clears file_, so the message with the path has to be logged before it.
    UseMemory(error.message());
    return;
  }
  const bool existed = type != std::filesystem::file_type::not_found;
  // Something that is neither a regular file nor a link, such as a folder, is treated as damaged
  // without asking SQLite. A link is left for SQLite to follow.
  const OpenResult result = OpenForWriting(existed && type != std::filesystem::file_type::regular &&
                                           type != std::filesystem::file_type::symlink);
  if (result == OpenResult::Opened) return;
  if (result == OpenResult::Locked) {
    Log::Error(Str("Preference store ", EchoText::OfPath(file_), " is locked by another process; preferences are kept in memory "
                   "for this run"));
    UseMemory("the saved data is in use by another copy of the game");
    return;
  }
  // Copied now because the attempts in OpenForReading overwrite openError_ with their own
  // failures, while the player should hear why writing failed.
  problem_ = openError_;
  readOnly_ = true;
  // Its failure is reported here; commits report only when writing works again.
  commitFailing_ = true;
  nextRetry_ = std::chrono::steady_clock::now() + options_.retryInterval;
  const bool exists = std::filesystem::exists(file_, error);
  if (exists) OpenForReading();
  Log::Error(Str("Preference store ", EchoText::OfPath(file_), exists ? " cannot be written: " : " cannot be created: ",
                 problem_, db_ != nullptr ? "; its saved values are read, changes" : "; changes",
                 " are kept in memory and writing is tried again"));
}

// Commit needs the open connection and its statements, so it must run before Close.
PreferenceStore::~PreferenceStore() {
  Commit();
  Close();
}

// Never returns Damaged: a damaged file is moved aside and opened afresh once, and a second
// Damaged becomes Unavailable. That keeps a retry from moving files in a loop, and callers have
// only Opened, Locked and Unavailable to handle.
PreferenceStore::OpenResult PreferenceStore::OpenForWriting(bool notAFile) {
  OpenResult result = OpenResult::Damaged;
  if (notAFile) {
    openError_ = "not a database file";
  } else {
    result = Open(file_.string(), Access::ReadWrite);
  }
  if (result != OpenResult::Damaged) return result;
  Log::Warning(Str("Preference store ", EchoText::OfPath(file_), " is damaged (", openError_, "); starting a fresh one"));
  if (!MoveAside(file_)) return OpenResult::Unavailable;
  result = Open(file_.string(), Access::ReadWrite);
  return result == OpenResult::Damaged ? OpenResult::Unavailable : result;
}

// Plain read-only access comes first because it still sees commits that sit in the write-ahead
// log; the immutable one ignores the log and may give older values. If both fail, db_ and select_
// stay null and reads find only buffered changes.
void PreferenceStore::OpenForReading() {
  for (const Access access : {Access::ReadOnly, Access::Immutable}) {
    if (Open(file_.string(), access) == OpenResult::Opened) return;
  }
  Close();
}

// An empty file_ marks the memory state. readOnly_ stays false, so commits succeed into the memory
// database, and Commit leaves problem_ standing because file_ is empty.
void PreferenceStore::UseMemory(std::string problem) {
  file_.clear();
  problem_ = std::move(problem);
  Open(":memory:", Access::ReadWrite);
}

// Called from Commit, so with the default interval a commit per frame still reopens the file at
// most once in 5 seconds. The steady clock keeps changes of the system time out of this. A locked
// file counts here as one more failed try and does not send the store to memory.
void PreferenceStore::RetryWriting() {
  const auto now = std::chrono::steady_clock::now();
  if (now < nextRetry_) return;
  nextRetry_ = now + options_.retryInterval;
  if (OpenForWriting(false) == OpenResult::Opened) {
    readOnly_ = false;
    Log::Info(Str("Preference store ", EchoText::OfPath(file_), " can be written again"));
    return;
  }
  problem_ = openError_;
  // The attempt above closed the connection used for reading, so it has to be opened again or
  // saved values would vanish from reads.
  OpenForReading();
}

// `code` holds the first failure and each later step runs only while it is SQLITE_OK, so the order
// is: connect, journal, integrity, schema, statements. On success the connection stays in db_; on
// failure everything is closed and openError_ tells the cause.
PreferenceStore::OpenResult PreferenceStore::Open(const std::string& location, Access access) {
  Close();
  const bool writing = access == Access::ReadWrite;
  int flags = writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
  std::string name = location;
  if (access == Access::Immutable) {
    name = ImmutableUri(location);
    flags |= SQLITE_OPEN_URI;
  }
  // The memory database does not use the named file layer, so faults in that layer cannot reach
  // it.
  const char* vfs = options_.vfs.empty() || location == ":memory:" ? nullptr : options_.vfs.c_str();
  int code = sqlite3_open_v2(name.c_str(), &db_, flags, vfs);
  std::string problem;
  // A crash may cut a commit short; the write-ahead log then simply lacks it. NORMAL
  // syncs only at checkpoints: a process crash loses nothing committed, a power cut at
  // worst the last commits, and neither corrupts the file.
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    // The system may open a file it cannot write read-only without saying so.
    if (writing && sqlite3_db_readonly(db_, "main") == 1) {
      // The open itself succeeded, so SQLite has no error text to offer; `problem` supplies one.
      // SQLITE_READONLY is neither a lock nor damage, so the result is Unavailable and the file
      // stays in place.
      code = SQLITE_READONLY;
      problem = "the file cannot be written (permission denied)";
    }
  }
  if (code == SQLITE_OK && writing) {
    const auto mode = QueryText(db_, "PRAGMA journal_mode=WAL", code);
    if (mode && *mode != "wal" && *mode != "memory") {
      code = SQLITE_CANTOPEN;
      problem = "the write-ahead log cannot be used";
    }
  }
  if (code == SQLITE_OK && writing) QueryText(db_, "PRAGMA synchronous=NORMAL", code);
  if (code == SQLITE_OK) {
    const auto check = QueryText(db_, "PRAGMA quick_check", code);
    if (code == SQLITE_OK && check != "ok") {
      code = SQLITE_CORRUPT;
      problem = "integrity check failed";
    }
  }
  // Past this point a failure means the file holds something other than this store.
  const bool schemaStage = code == SQLITE_OK;
  if (code == SQLITE_OK && writing) code = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
  // Preparing also tests the table's shape, since CREATE TABLE IF NOT EXISTS accepts any existing
  // table named preferences. Without a `key` or `value` column this fails with SQLITE_ERROR.
  if (code == SQLITE_OK) code = sqlite3_prepare_v3(db_, "SELECT value FROM preferences WHERE key = ?1", -1,
                                                   SQLITE_PREPARE_PERSISTENT, &select_, nullptr);
  if (code == SQLITE_OK && writing) {
    code = sqlite3_prepare_v3(db_,
                              "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                              -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
  }
  if (code == SQLITE_OK && writing) code = sqlite3_prepare_v3(db_, "DELETE FROM preferences WHERE key = ?1", -1,
                                                              SQLITE_PREPARE_PERSISTENT, &delete_, nullptr);
  if (code == SQLITE_OK && writing) code = sqlite3_prepare_v3(db_, "DELETE FROM preferences", -1,
                                                              SQLITE_PREPARE_PERSISTENT, &deleteAll_, nullptr);
  if (code == SQLITE_OK) return OpenResult::Opened;

  // The message belongs to the connection, so it must be read before Close.
  openError_ = problem.empty() ? Cause(db_) : problem;
  Close();
  if (IsLockError(code)) return OpenResult::Locked;
  // Read-only, a missing table is only an empty store that was never written.
  const bool foreign = writing && schemaStage && (code & 0xFF) == SQLITE_ERROR;
  // For example, a healthy database whose preferences table has no `value` column passes the
  // integrity check and then fails to prepare: opened for writing it is Damaged and gets moved
  // aside, opened for reading it is only Unavailable.
  return IsDamage(code) || foreign ? OpenResult::Damaged : OpenResult::Unavailable;
}

// Statements go first, as a connection with unfinalized statements would linger after
// sqlite3_close_v2. Both calls accept null, so closing twice does nothing, and the nulled pointers
// tell ReadFromFile and WritePending that no database is open.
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
bool PreferenceStore::MoveAside(const std::filesystem::path& file) {
  std::error_code error;
  const std::string base = file.string() + ".damaged-" + DateStamp();
  std::string aside = base;
  for (int n = 2;; ++n) {
    // The name must be free, because rename replaces an existing file without a word. Links count
    // as taken even when they point nowhere.
    const std::filesystem::file_type type = std::filesystem::symlink_status(aside, error).type();
    if (type == std::filesystem::file_type::not_found) break;
    if (type == std::filesystem::file_type::none || n > kMostAsideNames) {
      Log::Error(Str("Damaged preference store cannot be moved aside: ",
                     error ? error.message() : "every name for it is taken"));
      openError_ = "the damaged store cannot be moved aside";
      return false;
    }
    aside = base + "-" + std::to_string(n);
  }
  // The main file moves before its companions: if this fails, nothing has moved and the log still
  // lies beside its database.
  std::filesystem::rename(file, aside, error);
  if (error) {
    Log::Error(Str("Damaged preference store cannot be moved aside: ", error.message()));
    openError_ = "the damaged store cannot be moved aside (" + error.message() + ")";
    return false;
  }
  Log::Warning(Str("Damaged preference store moved to ", EchoText::Of(aside)));
  // SQLite finds a log by the database name plus suffix, so the companions take the same new name,
  // as in "preferences.db.damaged-20260131-120000-wal", and the moved set still belongs together.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::filesystem::path companion = file.string() + suffix;
    if (std::filesystem::exists(companion, error)) std::filesystem::rename(companion, aside + suffix, error);
  }
  return true;
}

void PreferenceStore::SetInt(std::string_view key, int value) { SetString(key, NumberText::FromInt(value)); }

void PreferenceStore::SetFloat(std::string_view key, float value) { SetString(key, NumberText::FromFloat(value)); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  if (key.size() > kMaxTextBytes || value.size() > kMaxTextBytes) {
    Log::Error(Str("Preference not stored: key or value longer than ", kMaxTextBytes, " bytes"));
    return;
  }
  // Rises even when the same value is set again. That costs a caller a needless reread but never
  // leaves it with an old value.
  ++revision_;
  const auto it = pending_.find(key);
  if (it != pending_.end()) {
    it->second = std::string(value);
  } else {
    pending_.emplace(std::string(key), std::string(value));
  }
}

// Numbers are stored as text without their type. A float 2 is saved as "2" and reads back as an
// int, while 1.5 is saved as "1.5" and gives the fallback.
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

// The order decides the answer. A buffered entry wins, and one without a value means deleted,
// hiding the row still in the file. After DeleteAll, keys missing from the buffer stop at
// clearAll_, so old rows are not seen before the commit removes them.
std::optional<std::string> PreferenceStore::Find(std::string_view key) const {
  if (key.size() > kMaxTextBytes) return std::nullopt;
  const auto it = pending_.find(key);
  if (it != pending_.end()) return it->second;
  if (clearAll_) return std::nullopt;
  return ReadFromFile(key);
}

// Uses the one shared statement, so calls must not overlap even though the method is const. A
// failed read is logged and looks like a missing key.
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
  // An unfinished SELECT would hold its read transaction open, and the binding still points at the
  // caller's key, which may be gone after the return.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return value;
}

void PreferenceStore::DeleteKey(std::string_view key) {
  if (key.size() > kMaxTextBytes) return;
  ++revision_;
  const auto it = pending_.find(key);
  if (it != pending_.end()) {
    it->second.reset();
  } else {
    // The empty entry is needed even if the key was never buffered: it hides the stored row now
    // and deletes it at the commit. Deleting a row that does not exist succeeds too.
    pending_.emplace(std::string(key), std::nullopt);
  }
}

// Earlier buffered writes are dropped since the deletion covers them. Later ones gather in
// pending_ and survive, because WritePending empties the table first.
void PreferenceStore::DeleteAll() {
  ++revision_;
  pending_.clear();
  clearAll_ = true;
}

// With nothing buffered this returns at once, so a store that cannot be written is retried only
// when there is something to write. A successful retry is followed by the write in the same call.
bool PreferenceStore::Commit() {
  if (!HasPendingChanges()) return true;
  if (readOnly_) RetryWriting();
  const bool written = WritePending();
  if (written) {
    pending_.clear();
    clearAll_ = false;
    if (commitFailing_) Log::Info("Preference store commits again");
    if (!file_.empty()) problem_.clear();
  } else {
    problem_ = lastError_;
    // Logged once per failing stretch: a full disk would otherwise log every frame.
    if (!commitFailing_) Log::Error(Str("Preference store commit failed (changes kept for the next try): ", lastError_));
  }
  commitFailing_ = !written;
  return written;
}

bool PreferenceStore::WritePending() {
  if (readOnly_) {
    lastError_ = problem_;
    return false;
  }
  if (db_ == nullptr) {
    lastError_ = "no database";
    return false;
  }
  // Takes the write lock at the start, so a file in use fails here before any row is touched. No
  // busy timeout is set, hence no waiting.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    lastError_ = Cause(db_);
    return false;
  }
  bool ok = !clearAll_ || Step(deleteAll_);
  for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* statement = value ? upsert_ : delete_;
    BindText(statement, 1, key);
    if (value) BindText(statement, 2, *value);
    ok = Step(statement);
    // The bindings point into pending_, which Commit clears after success.
    sqlite3_clear_bindings(statement);
  }
  if (ok && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // Read before the rollback, which would replace the message. SQLite rolls back by itself after
  // some errors, such as a full disk; autocommit is then on again and there is no transaction left
  // to end.
  lastError_ = Cause(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

}  // namespace engine
