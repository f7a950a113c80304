/*
 * Opens a save database through SQLite and moves values between its kv table and StoredValue.
 * Opening for writing sets up the write-ahead log, checks integrity, creates the table and
 * prepares four statements that the single-key calls reuse until the connection closes. Reading a
 * whole save instead uses a short-lived connection per attempt and tries up to three ways, going
 * on to the next only when the last was Unavailable. Failures become a SaveError whose kind steers
 * that choice, so the error has to be fetched before another SQLite call replaces it.
 */
#include "engine/store/SaveConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace Engine {
namespace {

// These numbers are stored in the type column, so changing one would make existing saves read back
// as another type.
enum class ValueType { Int = 0, Float = 1, String = 2 };

// The value column declares no type, so SQLite keeps each value in the form it was bound in.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
// SQLITE_BUSY, and so counts as Busy. The full code is kept for Hint().
SaveError ErrorOf(sqlite3* db, int code, const std::string& reason = {}) {
  SaveError error;
  error.code = code;
  error.reason = !reason.empty() ? reason : db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      error.kind = SaveError::Kind::Damaged;
      break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      error.kind = SaveError::Kind::Busy;
      break;
    default:
      error.kind = SaveError::Kind::Unavailable;
  }
  return error;
}

SaveError LastErrorOf(sqlite3* db) {
  return ErrorOf(db, sqlite3_extended_errcode(db));
}

bool Exec(sqlite3* db, const char* sql, SaveError& error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  error = LastErrorOf(db);
  return false;
}

// The first column of the first row `sql` gives (empty when none); nothing when it fails.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, SaveError& error) {
  // No row and a NULL column both give an empty string; only a failed prepare or step leaves the
  // optional empty and fills the error.
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> text;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW || step == SQLITE_DONE) {
      const auto* column = step == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
      text = column ? reinterpret_cast<const char*>(column) : "";
    }
  }
  if (!text) error = LastErrorOf(db);
  sqlite3_finalize(statement);
  return text;
}

bool PassesIntegrityCheck(sqlite3* db, SaveError& error) {
  const std::optional<std::string> verdict = QueryText(db, "PRAGMA integrity_check", error);
  if (!verdict) return false;
  if (*verdict == "ok") return true;
  // The query itself succeeded, so SQLite holds no error for this; SQLITE_CORRUPT is supplied to
  // make the kind Damaged.
  error = ErrorOf(db, SQLITE_CORRUPT, "it fails its integrity check: " + *verdict);
  return false;
}

StoredValue ValueOf(sqlite3_stmt* statement, int typeColumn, int valueColumn) {
  switch (static_cast<ValueType>(sqlite3_column_int(statement, typeColumn))) {
    case ValueType::Int:
      // A wider number (the file edited by hand) reads as the nearest int32, so that range checks see it.
      return static_cast<int32_t>(std::clamp<int64_t>(sqlite3_column_int64(statement, valueColumn),
                                                      std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    case ValueType::Float: {
      // Past float's range is infinity: the bare conversion is undefined.
      const double stored = sqlite3_column_double(statement, valueColumn);
      // A stored 1e39 exceeds float's largest value, about 3.4e38, and reads as infinity.
      if (!(std::abs(stored) > std::numeric_limits<float>::max())) return static_cast<float>(stored);
      return stored > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    case ValueType::String: {
      // The text is fetched before its byte count, since fetching may convert the value and change
      // its length. Building from the count keeps any zero bytes inside the string.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, valueColumn));
      return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, valueColumn)));
    }
  }
  // A type number outside the enum ends here and reads as none, as an absent key does.
  return {};
}

// "file:" and the path with every character that could end it or start a query escaped.
std::string ImmutableUri(const std::filesystem::path& path) {
  // For example, "my save.db" becomes "file:my%20save.db?immutable=1".
  std::string uri = "file:";
  for (const unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      // Room for the percent sign, two hex digits and the terminating zero.
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "?immutable=1";
}

// One way of reading a save without writing to it.
struct ReadWay {
  int flags;
  bool exclusive;  // the WAL's index in memory, under an exclusive lock: needs no room for the index file
  bool immutable;  // the database file alone, without locks or journals
};

bool ReadAllOneWay(const std::filesystem::path& path, const ReadWay& way, StoredValues& values,
                   SaveError& error) {
  sqlite3* db = nullptr;
  const std::string name = way.immutable ? ImmutableUri(path) : path.string();
  bool ok = sqlite3_open_v2(name.c_str(), &db, way.flags, nullptr) == SQLITE_OK;
  if (!ok) error = db ? LastErrorOf(db) : ErrorOf(nullptr, SQLITE_CANTOPEN);
  if (ok) {
    sqlite3_busy_timeout(db, SaveConnection::kLockWaitMilliseconds);
    // Reading must leave the file as it was: no checkpoint when the connection closes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The locking mode must be set before the first read: only then does SQLite keep the WAL's
    // index in its own memory instead of a shared file.
    ok = (!way.exclusive || Exec(db, "PRAGMA locking_mode=EXCLUSIVE", error)) &&
         PassesIntegrityCheck(db, error);
  }
  const std::optional<std::string> tables =
      ok ? QueryText(db, "SELECT count(*) FROM sqlite_master WHERE name = 'kv'", error) : std::nullopt;
  ok = ok && tables;
  sqlite3_stmt* rows = nullptr;
  // A sound database without a kv table is an empty save, not a failure.
  if (ok && *tables != "0") {
    ok = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &rows, nullptr) == SQLITE_OK;
    int step = SQLITE_ROW;
    while (ok && (step = sqlite3_step(rows)) == SQLITE_ROW) {
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      values[key ? key : ""] = ValueOf(rows, 1, 2);
    }
    // Only SQLITE_DONE means that the last row was reached; any other end is an error partway
    // through.
    ok = ok && step == SQLITE_DONE;
    if (!ok) error = LastErrorOf(db);
  }
  // The statement goes first, because sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(rows);
  sqlite3_close(db);
  // Rows read before a failure are dropped, so that the next way starts from an empty map.
  if (!ok) values.clear();
  return ok;
}

}  // namespace

std::string SaveError::Hint() const {
  // This is an extended code: masked, it would be a plain I/O error and get the default hint.
  if (code == SQLITE_IOERR_SHMSIZE) return "free some disk space";
  switch (code & 0xff) {
    case SQLITE_FULL:
      return "free some disk space";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "close the program that has the save open";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return "move the file away to start a fresh save";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return "make the data folder writable, or choose another with --data-dir";
    default:
      return "make sure the data folder is writable and that save.db-wal and save.db-journal, where present, "
             "are files";
  }
}

SaveConnection::~SaveConnection() {
  // Statements that were never prepared are null, which SQLite ignores, so a half-opened
  // connection is released here too.
  for (sqlite3_stmt* statement : {get_, set_, has_, remove_}) sqlite3_finalize(statement);
  sqlite3_close(db_);
}

std::unique_ptr<SaveConnection> SaveConnection::OpenForWriting(const std::filesystem::path& path,
                                                               SaveError& error) {
  std::unique_ptr<SaveConnection> connection(new SaveConnection);
  // The handle belongs to the connection from the start, so every early return below closes it.
  sqlite3*& db = connection->db_;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    error = db ? LastErrorOf(db) : ErrorOf(nullptr, SQLITE_CANTOPEN);
    return nullptr;
  }
  sqlite3_busy_timeout(db, SaveConnection::kLockWaitMilliseconds);
  // SQLite opens a file it may not write for reading only, without a word.
  if (sqlite3_db_readonly(db, "main") == 1) {
    error = ErrorOf(db, SQLITE_READONLY, "the file cannot be written");
    return nullptr;
  }
  const std::optional<std::string> mode = QueryText(db, "PRAGMA journal_mode=WAL", error);
  if (mode && *mode != "wal") error = ErrorOf(db, SQLITE_CANTOPEN, "its write-ahead log cannot be used");
  // Checkpoints are the worker's job (or Flush's), never a set's.
  const bool ok = mode && *mode == "wal" && Exec(db, "PRAGMA synchronous=NORMAL", error) &&
                  Exec(db, "PRAGMA wal_autocheckpoint=0", error) && PassesIntegrityCheck(db, error) &&
                  Exec(db, kSchema, error) && connection->Prepare();
  if (ok) return connection;
  // Prepare() is the one step above that reports failure without filling the error.
  if (error.kind == SaveError::Kind::None) error = LastErrorOf(db);
  return nullptr;
}

bool SaveConnection::ReadAll(const std::filesystem::path& path, StoredValues& values, SaveError& error) {
  // The immutable way comes last because it sees nothing that is still only in the WAL. When a
  // later way succeeds, `error` still holds the earlier failure, so callers must go by the result.
  for (const ReadWay& way :
       {ReadWay{SQLITE_OPEN_READONLY, false, false}, ReadWay{SQLITE_OPEN_READWRITE, true, false},
        ReadWay{SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false, true}}) {
    SaveError failure;
    if (ReadAllOneWay(path, way, values, failure)) return true;
    // Under another program's lock the file alone may be half written; damage is damage whichever way.
    if (error.kind == SaveError::Kind::None || failure.kind != SaveError::Kind::Unavailable) error = failure;
    // If the first way is Unavailable and the second Busy, Busy is reported and the third is not
    // tried.
    if (failure.kind != SaveError::Kind::Unavailable) return false;
  }
  return false;
}

bool SaveConnection::Prepare() {
  const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  };
  // Setting an existing key updates its row, type included, so a key can change from an int to a
  // string.
  return prepare("SELECT type, value FROM kv WHERE key = ?1", &get_) &&
         prepare(
             "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             &set_) &&
         prepare("SELECT 1 FROM kv WHERE key = ?1", &has_) &&
         prepare("DELETE FROM kv WHERE key = ?1", &remove_);
}

StoredValue SaveConnection::Read(const std::string& key) {
  sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  StoredValue value;
  if (sqlite3_step(get_) == SQLITE_ROW) value = ValueOf(get_, 0, 1);
  // Resetting ends the read; a statement left on its row would hold its snapshot and keep a
  // checkpoint from emptying the WAL.
  sqlite3_reset(get_);
  return value;
}

bool SaveConnection::Has(const std::string& key) {
  sqlite3_bind_text(has_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Only the row's presence counts, so a key whose type number is unknown is found here though
  // Read() gives none.
  const bool found = sqlite3_step(has_) == SQLITE_ROW;
  sqlite3_reset(has_);
  return found;
}

bool SaveConnection::Write(const std::string& key, const StoredValue& value, SaveError& error) {
  // The delete takes the key alone, and for none no branch below binds anything more. Deleting an
  // absent key still succeeds.
  sqlite3_stmt* statement = std::holds_alternative<std::monostate>(value) ? remove_ : set_;
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (const auto* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::Int));
    sqlite3_bind_int(statement, 3, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::Float));
    // Each float fits a double exactly, so it reads back unchanged.
    sqlite3_bind_double(statement, 3, *real);
  } else if (const auto* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_int(statement, 2, static_cast<int>(ValueType::String));
    sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
  return Step(statement, error);
}

bool SaveConnection::WriteAll(const StoredValues& values, bool clearFirst, SaveError& error) {
  // IMMEDIATE takes the write lock at once, so another writer's lock fails the batch before
  // anything is changed.
  bool ok = Exec(db_, "BEGIN IMMEDIATE", error) && (!clearFirst || Exec(db_, "DELETE FROM kv", error));
  for (auto entry = values.begin(); ok && entry != values.end(); ++entry)
    ok = Write(entry->first, entry->second, error);
  ok = ok && Exec(db_, "COMMIT", error);
  // SQLite ends the transaction itself after some errors, and a failed BEGIN never started one;
  // autocommit is off only while one is still open.
  if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

void SaveConnection::SetBusyTimeout(int milliseconds) {
  // Replaces the wait set on opening; zero makes a locked file fail at once.
  sqlite3_busy_timeout(db_, milliseconds);
}

void SaveConnection::Checkpoint() {
  // The result is not reported: if a lock prevents the folding, committed values stay readable in
  // the WAL.
  sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SaveConnection::Step(sqlite3_stmt* statement, SaveError& error) {
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done) error = LastErrorOf(db_);
  // Needed after success and failure alike, since SQLite refuses new bindings on a statement that
  // has been stepped but not reset.
  sqlite3_reset(statement);
  return done;
}

}  // namespace Engine
