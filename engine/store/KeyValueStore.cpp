#include "engine/store/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SaveCheckpointer.h"

namespace Engine {
namespace {

using ValueType = KeyValueStore::Type;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";

bool IsMemory(const std::filesystem::path& path) {
  return path == ":memory:";
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// Moves the damaged save and its journal files to `<name>.damaged-<time>`; returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
  std::filesystem::path target = path;
  target += ".damaged-" + TimeStamp();
  for (int n = 2; std::filesystem::exists(target); ++n) {
    target = path;
    target += ".damaged-" + TimeStamp() + "-" + std::to_string(n);
  }
  std::error_code error;
  std::filesystem::rename(path, target, error);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path journal = path;
    journal += suffix;
    std::filesystem::path journalTarget = target;
    journalTarget += suffix;
    if (std::filesystem::exists(journal)) std::filesystem::rename(journal, journalTarget, error);
  }
  return target;
}

}  // namespace

struct KeyValueStore::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* set = nullptr;
  sqlite3_stmt* has = nullptr;
  sqlite3_stmt* remove = nullptr;
  std::filesystem::path path;
  std::filesystem::path movedAside;
  std::unique_ptr<SaveCheckpointer> checkpointer;

  ~Impl() { Close(); }

  void Close() {
    checkpointer.reset();
    for (sqlite3_stmt* statement : {get, set, has, remove}) sqlite3_finalize(statement);
    get = set = has = remove = nullptr;
    sqlite3_close(db);
    db = nullptr;
  }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  bool Prepare(const char* sql, sqlite3_stmt** statement) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
  }

  bool PassesIntegrityCheck() {
    sqlite3_stmt* check = nullptr;
    bool ok = Prepare("PRAGMA integrity_check", &check) && sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return ok;
  }

  // Opens the file and checks it; false leaves nothing open.
  bool Open() {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    bool ok = sqlite3_open_v2(path.c_str(), &db, flags, nullptr) == SQLITE_OK;
    if (ok && !IsMemory(path)) {
      // Checkpoints are the worker's job (or Flush's), never a set's.
      ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=NORMAL") &&
           Exec("PRAGMA wal_autocheckpoint=0") && PassesIntegrityCheck();
    }
    ok = ok && Exec(kSchema) && Prepare("SELECT type, value FROM kv WHERE key = ?1", &get) &&
         Prepare(
             "INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
             &set) &&
         Prepare("SELECT 1 FROM kv WHERE key = ?1", &has) &&
         Prepare("DELETE FROM kv WHERE key = ?1", &remove);
    if (!ok) Close();
    return ok;
  }

  void OpenOrReplace() {
    if (Open()) return;
    const std::string reason = db ? sqlite3_errmsg(db) : "it is not a readable save database";
    movedAside = MoveAside(path);
    Log::Error("The save " + path.string() + " could not be opened or is damaged; it was moved to " +
               movedAside.string() + " and the game starts with a fresh save");
    if (Open()) return;
    Log::Error("Cannot create a save at " + path.string() + ": progress is kept in memory only this run");
    path = ":memory:";
    Open();
  }

  // Binds the key and steps `statement` once; true when it produced a row.
  bool Step(sqlite3_stmt* statement, const std::string& key) {
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(statement) == SQLITE_ROW;
  }

  void Write(const std::string& key, ValueType type, const std::function<void(sqlite3_stmt*)>& bindValue) {
    if (!set) return;
    sqlite3_bind_text(set, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(set, 2, static_cast<int>(type));
    bindValue(set);
    if (sqlite3_step(set) != SQLITE_DONE) {
      Log::Error("Could not save '" + key + "': " + sqlite3_errmsg(db));
    }
    sqlite3_reset(set);
    if (checkpointer) checkpointer->NoteWrite();
  }
};

KeyValueStore::KeyValueStore(const std::filesystem::path& path) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->OpenOrReplace();
  if (!IsMemory(impl_->path)) impl_->checkpointer = std::make_unique<SaveCheckpointer>(impl_->path);
}

KeyValueStore::~KeyValueStore() {
  Flush();
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
  int32_t value = defaultValue;
  if (impl_->get && impl_->Step(impl_->get, key) &&
      sqlite3_column_int(impl_->get, 0) == int(ValueType::Int)) {
    // A wider number (the file edited by hand) reads as the nearest int32, so that range checks see it.
    value = static_cast<int32_t>(std::clamp<int64_t>(sqlite3_column_int64(impl_->get, 1),
                                                     std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
  }
  sqlite3_reset(impl_->get);
  return value;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  float value = defaultValue;
  if (impl_->get && impl_->Step(impl_->get, key) &&
      sqlite3_column_int(impl_->get, 0) == int(ValueType::Float)) {
    // Beyond float's range is infinity: the bare conversion is undefined.
    const double stored = sqlite3_column_double(impl_->get, 1);
    value = std::abs(stored) > std::numeric_limits<float>::max() ? std::copysign(HUGE_VALF, float(stored))
                                                                 : static_cast<float>(stored);
  }
  sqlite3_reset(impl_->get);
  return value;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::string value = defaultValue;
  if (impl_->get && impl_->Step(impl_->get, key) &&
      sqlite3_column_int(impl_->get, 0) == int(ValueType::String)) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(impl_->get, 1));
    value.assign(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(impl_->get, 1)));
  }
  sqlite3_reset(impl_->get);
  return value;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
  impl_->Write(key, ValueType::Int, [value](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
  impl_->Write(key, ValueType::Float, [value](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  impl_->Write(key, ValueType::String, [&value](sqlite3_stmt* s) {
    sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  });
}

std::optional<KeyValueStore::Type> KeyValueStore::TypeOf(const std::string& key) const {
  std::optional<Type> type;
  if (impl_->get && impl_->Step(impl_->get, key)) {
    const int stored = sqlite3_column_int(impl_->get, 0);
    if (stored >= int(Type::Int) && stored <= int(Type::String)) type = static_cast<Type>(stored);
  }
  sqlite3_reset(impl_->get);
  return type;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  const bool found = impl_->has && impl_->Step(impl_->has, key);
  sqlite3_reset(impl_->has);
  return found;
}

void KeyValueStore::DeleteKey(const std::string& key) {
  if (!impl_->remove) return;
  impl_->Step(impl_->remove, key);
  sqlite3_reset(impl_->remove);
}

void KeyValueStore::DeleteAll() {
  if (impl_->db && !impl_->Exec("DELETE FROM kv")) {
    Log::Error(std::string("Could not clear the save: ") + sqlite3_errmsg(impl_->db));
  }
}

void KeyValueStore::Flush() {
  if (!impl_->db || IsMemory(impl_->path)) return;
  sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

const std::filesystem::path& KeyValueStore::movedAsidePath() const {
  return impl_->movedAside;
}

namespace {
KeyValueStore* current = nullptr;
}

KeyValueStore& KeyValueStore::Current() {
  if (current) return *current;
  static KeyValueStore fallback(":memory:");
  return fallback;
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
  current = store;
}

}  // namespace Engine
