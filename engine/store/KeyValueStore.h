// The persistent key/value store: integers, floats and strings under string keys, in SQLite.
// Every set is written at once; a set the file cannot take (locked, full, read-only) is held in memory,
// read back as the newest value and written at the next chance. Only a damaged file is moved aside.
// The runtime owns the one store of a run and makes it Current(); the game reaches it only through it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/StoredValue.h"

namespace Engine {

class KeyValueStore {
 public:
  enum class Access {
    ReadWrite,
    ReadOnly,  // the file is read and never changed; sets live in memory only (tools and tests)
  };
  // Where the store's values are, as it was opened or as it is now.
  enum class Status {
    Saving,      // the file is open for writing
    ReadOnly,    // the file was read but cannot be written: sets are held and written once it can be
    MemoryOnly,  // nothing of the file could be read (or ":memory:"): values live in memory for this run
  };

  // Opens (or creates) the store at `path`; ":memory:" gives a store that lives in memory only.
  explicit KeyValueStore(const std::filesystem::path& path, Access access = Access::ReadWrite);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int32_t value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  // What a key's value was written as; none when the key is absent. Readers that must tell a value of
  // another type from an absent one (and say so) ask this before the typed get.
  enum class Type { Int, Float, String };
  std::optional<Type> TypeOf(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Every key with its value as a read sees it now (what a recording starts from).
  StoredValues Snapshot() const;
  // Sets every value of `values` (as written by Snapshot); other keys stay.
  void SetAll(const StoredValues& values);
  // Writes what is held, makes every completed write durable and folds the write-ahead log into the
  // database.
  void Flush();
  // Writes what is held, if anything, at most once a second and without waiting for locks; the runtime
  // calls it every frame, so that the file catches up soon after it can be written again.
  void SaveUnsavedWhenDue();

  Status status() const;
  // How many changes (sets, deletions, a clearing) the file does not have yet.
  size_t unsavedCount() const;
  // The path of the file a damaged store was moved to when it was opened, if any.
  const std::filesystem::path& movedAsidePath() const;

  // The store of the running game; a memory store until the runtime sets one.
  static KeyValueStore& Current();
  static void SetCurrent(KeyValueStore* store);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
