/*
 * Loads a JSON object once and hands out its int32 members by name. ReadObject turns each kind of
 * failure into a logged message and an empty object, so Load can search without caring how the
 * values came about. Load writes the caller's variable as its last step, after the checks have
 * passed.
 */
#include "platform/RemoteConfig.h"

#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/serialize/JsonFile.h"

namespace {

nlohmann::json ReadObject(const std::filesystem::path& file) {
  if (file.empty()) {
    // A fresh install has none: that is the usual case, worth a line in the log file only.
    Engine::Log::Message(
        "No remote-config.json in the data folder: remote values keep their defaults (write one, or pass "
        "--remote-config FILE, to set them)");
    return nlohmann::json::object();
  }
  // With an error code the check does not throw; a path that cannot be examined counts as missing.
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    Engine::Log::Warning("No remote config at " + file.string() + ": remote values keep their defaults");
    return nlohmann::json::object();
  }
  std::string text;
  if (!Engine::ReadWholeFile(file, text)) {
    Engine::Log::Error("Remote config " + file.string() +
                       " cannot be read (a folder, or not readable): make it a JSON file, or remove it; "
                       "remote values keep their defaults");
    return nlohmann::json::object();
  }
  // The false turns parse exceptions off: bad text comes back as a discarded value, tested next.
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Engine::Log::Error("Remote config " + file.string() +
                       " is not a JSON object: write it as {\"name\": integer, ...}");
    return nlohmann::json::object();
  }
  return parsed;
}

bool IsInt32(const nlohmann::json& value) {
  // Numbers written with a fraction are refused, even 3.0.
  if (!value.is_number_integer()) return false;
  const int64_t number = value.get<int64_t>();
  // Unsigned values need their own test: 18446744073709551615 read as int64_t becomes -1 and would
  // pass the range check below.
  if (value.is_number_unsigned() && value.get<uint64_t>() > std::numeric_limits<int32_t>::max()) return false;
  return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// Relies on file_ being declared before values_: members are initialised in that order, so
// ReadObject sees the path already moved in.
RemoteConfig::RemoteConfig(std::filesystem::path file) : file_(std::move(file)), values_(ReadObject(file_)) {}

// Anything but an object is replaced by an empty one, which keeps the rule that values_ is an
// object.
RemoteConfig::RemoteConfig(nlohmann::json values, std::filesystem::path from)
    : file_(std::move(from)), values_(values.is_object() ? std::move(values) : nlohmann::json::object()) {}

nlohmann::json RemoteConfig::ReadValues(const std::filesystem::path& file) {
  return ReadObject(file);
}

void RemoteConfig::Load(const std::string& name, int32_t& value) const {
  const auto found = values_.find(name);
  if (found == values_.end()) {
    if (file_.empty()) return;  // the missing file was told once, when it was looked for
    Engine::Log::Warning("Remote value '" + name + "' is absent: it stays " + std::to_string(value) +
                         " (add it to " + file_.string() + ")");
    return;
  }
  // A value such as 2147483648 or "5" ends here, and the caller's default stays.
  if (!IsInt32(*found)) {
    Engine::Log::Warning("Remote value '" + name + "' is not an integer (" + found->dump() + "): it stays " +
                         std::to_string(value));
    return;
  }
  value = found->get<int32_t>();
}
