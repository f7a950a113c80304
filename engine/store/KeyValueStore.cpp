#include "engine/store/KeyValueStore.h"

#include <chrono>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/SaveCheckpointer.h"
#include "engine/store/SaveConnection.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How often held changes are tried again while the file cannot take them.
constexpr auto kRetryInterval = std::chrono::seconds(1);

bool IsMemory(const fs::path& path) {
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

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Moves the damaged save and its journal files to `<name>.damaged-<time>`; the new path, or `error` set
// (and the save where it was) when it cannot be moved.
fs::path MoveAside(const fs::path& path, std::error_code& error) {
  fs::path target = WithSuffix(path, ".damaged-" + TimeStamp());
  for (int n = 2; fs::exists(target, error); ++n)
    target = WithSuffix(path, ".damaged-" + TimeStamp() + "-" + std::to_string(n));
  // The journals go first: a fresh save must never find the old one's journal beside it.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const fs::path journal = WithSuffix(path, suffix);
    if (fs::exists(journal, error)) fs::rename(journal, WithSuffix(target, suffix), error);
    if (error) return {};
  }
  fs::rename(path, target, error);
  return target;
}

std::string Explained(const SaveError& error) {
  return " (" + error.reason + ")";
}

}  // namespace

struct KeyValueStore::Impl {
  fs::path path;
  Access access = Access::ReadWrite;
  std::unique_ptr<SaveConnection> file;            // the file, open for writing
  std::unique_ptr<SaveCheckpointer> checkpointer;  // folds the WAL of `file`
  StoredValues fileValues;  // what the file held, when it could be read but not written
  bool fileRead = false;    // the values came from the file (or there was none yet)
  StoredValues held;        // changes the file does not have yet; none: a deletion
  bool clearedAll = false;  // a DeleteAll the file does not have yet
  bool writeLater = false;  // held changes go to the file once it can be written
  Clock::time_point nextAttempt{};
  std::set<int> reportedCauses;  // SQLite's codes of the outages already told, each once a run
  fs::path movedAside;

  void Open() {
    if (IsMemory(path)) return;
    std::error_code unknown;
    // Asked before opening: a failed open may leave an empty file behind.
    const bool existed = fs::exists(path, unknown);
    if (access == Access::ReadOnly) return LoadWithoutWriting({}, existed);
    SaveError error;
    if (OpenFile(error)) return;
    if (error.kind == SaveError::Kind::Damaged) return MoveAsideAndStartFresh(error);
    LoadWithoutWriting(error, existed);
  }

  bool OpenFile(SaveError& error) {
    file = SaveConnection::OpenForWriting(path, error);
    if (!file) return false;
    checkpointer = std::make_unique<SaveCheckpointer>(path);
    fileRead = true;
    fileValues.clear();
    return true;
  }

  // The file cannot be written now (or must not be): its values are read and kept, and the file stays as
  // it was. A file that cannot be read is left alone too, and this run lives in memory.
  void LoadWithoutWriting(const SaveError& whyNotWritable, bool exists) {
    nextAttempt = Clock::now() + kRetryInterval;
    SaveError readError;
    if (exists && !SaveConnection::ReadAll(path, fileValues, readError)) {
      return ReportUnreadable(readError, whyNotWritable);
    }
    fileRead = true;  // with no save yet, there was nothing to read
    writeLater = access == Access::ReadWrite;
    if (!writeLater) return;
    if (!exists) return ReportCannotCreate(whyNotWritable);
    Log::Error("The save " + path.string() + " cannot be written" + Explained(whyNotWritable) +
               ": its progress is loaded, and new progress is kept in memory until it can be written; " +
               whyNotWritable.Hint());
  }

  void ReportCannotCreate(const SaveError& error) const {
    Log::Error("Cannot create the save " + path.string() + Explained(error) +
               ": the game goes on and keeps its progress in memory until the save can be created; " +
               error.Hint());
  }

  void ReportUnreadable(const SaveError& readError, const SaveError& whyNotWritable) const {
    const bool damaged = readError.kind == SaveError::Kind::Damaged;
    const bool couldMove = access == Access::ReadWrite;
    Log::Error("The save " + path.string() + (damaged ? " is damaged" : " cannot be read") +
               Explained(readError) +
               (damaged && couldMove ? " and cannot be moved aside" + Explained(whyNotWritable) : "") +
               ": the game starts afresh in memory and leaves the file as it is, so nothing of this run is "
               "saved; " +
               readError.Hint() + (damaged ? "" : ", then start the game again"));
  }

  void MoveAsideAndStartFresh(const SaveError& damage) {
    std::error_code failure;
    const fs::path target = MoveAside(path, failure);
    if (failure) {
      Log::Error(
          "The save " + path.string() + " is damaged" + Explained(damage) +
          " and could not be moved aside (" + failure.message() +
          "): the game starts afresh in memory and leaves the file as it is, so nothing of this run is "
          "saved; move the file away to start a fresh save");
      return;
    }
    movedAside = target;
    Log::Error("The save " + path.string() + " is damaged" + Explained(damage) + "; it was moved to " +
               target.string() + " and the game starts with a fresh save");
    SaveError error;
    if (OpenFile(error)) return;
    fileRead = writeLater = true;
    ReportCannotCreate(error);
  }

  bool WritesAtOnce() const { return file && held.empty() && !clearedAll; }
  bool MayWrite() const { return file || writeLater; }

  void NoteWrite() {
    if (checkpointer) checkpointer->NoteWrite();
  }

  void Put(const std::string& key, StoredValue value) {
    if (WritesAtOnce()) {
      SaveError error;
      if (file->Write(key, value, error)) return NoteWrite();
      ReportOutage("'" + key + "'", error);
    }
    held.insert_or_assign(key, std::move(value));
    SaveWhenDue();
  }

  void Clear() {
    if (WritesAtOnce()) {
      SaveError error;
      if (file->WriteAll({}, true, error)) return NoteWrite();
      ReportOutage("the cleared progress", error);
    }
    held.clear();
    fileValues.clear();
    clearedAll = true;
    SaveWhenDue();
  }

  // Tells of the first outage of each cause only: a disk that stays full lets some writes through
  // between others, and a player needs to read that only once.
  void ReportOutage(const std::string& what, const SaveError& error) {
    nextAttempt = Clock::now() + kRetryInterval;
    if (!reportedCauses.insert(error.code).second) return;
    Log::Error(
        "Could not save " + what + " in " + path.string() + Explained(error) +
        ": the game goes on and keeps unsaved progress in memory, and saves it as soon as the file can "
        "be written again; " +
        error.Hint());
  }

  size_t UnsavedCount() const { return held.size() + (clearedAll ? 1 : 0); }

  // Writes every held change in one transaction; `waitForLocks` waits out another program's short lock.
  bool SaveHeld(bool waitForLocks) {
    if (UnsavedCount() == 0) return true;
    if (!MayWrite()) return false;
    SaveError error;
    if (!file && !OpenFile(error)) return false;
    file->SetBusyTimeout(waitForLocks ? SaveConnection::kLockWaitMilliseconds : 0);
    const bool saved = file->WriteAll(held, clearedAll, error);
    file->SetBusyTimeout(SaveConnection::kLockWaitMilliseconds);
    if (!saved) {
      ReportOutage(std::to_string(UnsavedCount()) + " change(s)", error);
      return false;
    }
    const size_t count = UnsavedCount();
    held.clear();
    clearedAll = false;
    NoteWrite();
    Log::Message("The save " + path.string() + " can be written again: " + std::to_string(count) +
                 " change(s) kept in memory are saved");
    return true;
  }

  void SaveWhenDue() {
    if (UnsavedCount() == 0 || !MayWrite()) return;
    const Clock::time_point now = Clock::now();
    if (now < nextAttempt) return;
    nextAttempt = now + kRetryInterval;
    SaveHeld(false);
  }

  StoredValue Lookup(const std::string& key) const {
    if (const auto found = held.find(key); found != held.end()) return found->second;
    if (clearedAll) return {};
    if (file) return file->Read(key);
    const auto found = fileValues.find(key);
    return found != fileValues.end() ? found->second : StoredValue{};
  }

  bool Has(const std::string& key) const {
    if (const auto found = held.find(key); found != held.end())
      return !std::holds_alternative<std::monostate>(found->second);
    if (clearedAll) return false;
    if (file) return file->Has(key);
    return fileValues.count(key) > 0;
  }
};

KeyValueStore::KeyValueStore(const std::filesystem::path& path, Access access)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->access = access;
  impl_->Open();
}

KeyValueStore::~KeyValueStore() {
  Flush();
  if (impl_->UnsavedCount() > 0 && impl_->MayWrite()) {
    Log::Error(std::to_string(impl_->UnsavedCount()) + " change(s) could not be saved in " +
               impl_->path.string() + " before the game closed: that progress is lost");
  }
}

StoredValues KeyValueStore::Snapshot() const {
  StoredValues values;
  if (!impl_->clearedAll) {
    SaveError error;
    if (!impl_->file) {
      values = impl_->fileValues;
    } else if (!SaveConnection::ReadAll(impl_->path, values, error)) {
      Log::Error("The save " + impl_->path.string() + " could not be read whole (" + error.reason +
                 "): the recording starts from the values held in memory only");
    }
  }
  for (const auto& [key, value] : impl_->held) {
    if (std::holds_alternative<std::monostate>(value)) {
      values.erase(key);
    } else {
      values[key] = value;
    }
  }
  return values;
}

void KeyValueStore::SetAll(const StoredValues& values) {
  for (const auto& [key, value] : values) {
    if (const auto* number = std::get_if<int32_t>(&value)) SetInt(key, *number);
    if (const auto* number = std::get_if<float>(&value)) SetFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) SetString(key, *text);
  }
}

int32_t KeyValueStore::GetInt(const std::string& key, int32_t defaultValue) const {
  const StoredValue value = impl_->Lookup(key);
  const auto* number = std::get_if<int32_t>(&value);
  return number ? *number : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
  const StoredValue value = impl_->Lookup(key);
  const auto* number = std::get_if<float>(&value);
  return number ? *number : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
  StoredValue value = impl_->Lookup(key);
  auto* text = std::get_if<std::string>(&value);
  return text ? std::move(*text) : defaultValue;
}

void KeyValueStore::SetInt(const std::string& key, int32_t value) {
  impl_->Put(key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
  impl_->Put(key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
  impl_->Put(key, value);
}

std::optional<KeyValueStore::Type> KeyValueStore::TypeOf(const std::string& key) const {
  const StoredValue value = impl_->Lookup(key);
  if (std::holds_alternative<int32_t>(value)) return Type::Int;
  if (std::holds_alternative<float>(value)) return Type::Float;
  if (std::holds_alternative<std::string>(value)) return Type::String;
  return std::nullopt;
}

bool KeyValueStore::HasKey(const std::string& key) const {
  return impl_->Has(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
  impl_->Put(key, std::monostate{});
}

void KeyValueStore::DeleteAll() {
  impl_->Clear();
}

void KeyValueStore::Flush() {
  if (!impl_->MayWrite()) return;
  impl_->SaveHeld(true);
  if (impl_->file) impl_->file->Checkpoint();
}

void KeyValueStore::SaveUnsavedWhenDue() {
  impl_->SaveWhenDue();
}

KeyValueStore::Status KeyValueStore::status() const {
  if (impl_->file) return Status::Saving;
  return impl_->fileRead ? Status::ReadOnly : Status::MemoryOnly;
}

size_t KeyValueStore::unsavedCount() const {
  return impl_->UnsavedCount();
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
