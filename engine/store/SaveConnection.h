// One SQLite connection to a save file, for the key/value store: it opens the file for writing, or reads
// it whole without writing to it, and reads and writes values one by one or as a batch. It says why an
// open or a write failed; what to do about it (move the file aside, keep values in memory) is the
// store's call, never the connection's. Owned by the KeyValueStore; main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/StoredValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// Why a save could not be opened, read or written.
struct SaveError {
  enum class Kind {
    None,
    Damaged,      // not a database, or failing its integrity check
    Busy,         // another connection holds a lock on it
    Unavailable,  // cannot be created, opened or written now: no room, a read-only folder, a journal in the
                  // way
  };
  Kind kind = Kind::None;
  int code = 0;        // SQLite's result code
  std::string reason;  // SQLite's own words
  // What the player can do about it, as the end of a sentence ("free some disk space").
  std::string Hint() const;
};

class SaveConnection {
 public:
  // A lock held by another connection for less than this is waited out instead of failing a write.
  static constexpr int kLockWaitMilliseconds = 500;

  ~SaveConnection();
  SaveConnection(const SaveConnection&) = delete;
  SaveConnection& operator=(const SaveConnection&) = delete;

  // Opens the save at `path` for writing (created when missing) in WAL mode and checks its integrity;
  // null, with `error` filled, when it cannot.
  static std::unique_ptr<SaveConnection> OpenForWriting(const std::filesystem::path& path, SaveError& error);
  // Every value of the save at `path`, read without writing to it: plainly, else with the WAL's index in
  // memory (a disk without room for it), else the database file alone (a journal that cannot be opened).
  // False, with `error` filled, when it cannot be read or fails its integrity check.
  static bool ReadAll(const std::filesystem::path& path, StoredValues& values, SaveError& error);

  // The value under `key`: none when absent or of a type this store does not write.
  StoredValue Read(const std::string& key);
  bool Has(const std::string& key);
  // Writes one value (none deletes the key) as a transaction of its own.
  bool Write(const std::string& key, const StoredValue& value, SaveError& error);
  // Writes every entry in one transaction, after deleting every key when `clearFirst`; on failure
  // nothing has changed.
  bool WriteAll(const StoredValues& values, bool clearFirst, SaveError& error);
  // How long a write waits for another connection's lock before it fails, in milliseconds.
  void SetBusyTimeout(int milliseconds);
  // Folds the WAL into the database and empties it.
  void Checkpoint();

 private:
  SaveConnection() = default;
  bool Prepare();
  bool Step(sqlite3_stmt* statement, SaveError& error);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* has_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace Engine
