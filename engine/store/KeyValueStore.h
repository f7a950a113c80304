// The persistent key/value store: integers, floats and strings under string keys, in SQLite.
// Every set is written at once; a key written as one type and read as another gives the default.
// The runtime owns the one store of a run and makes it Current(); the game reaches it only through
// Current(). A store that cannot be opened or is damaged is moved aside and a fresh one is used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

class KeyValueStore {
 public:
  // Opens (or creates) the store at `path`; ":memory:" gives a store that lives in memory only.
  explicit KeyValueStore(const std::filesystem::path& path);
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
  enum class Type { Int = 0, Float = 1, String = 2 };
  std::optional<Type> TypeOf(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Makes every completed write durable and folds the write-ahead log into the database.
  void Flush();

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
