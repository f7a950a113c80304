// The local kit's remote values: integers read from a JSON object file (remote-config.json in the data
// folder, or the file given with --remote-config). Owned by the local publisher kit. A missing or
// unreadable file, or a value that is absent or not an int32, leaves the caller's value and logs why:
// no file at all (a fresh install) is one message, values absent from a file that exists are warnings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class RemoteConfig {
 public:
  // Reads the whole file once; an empty path means no file.
  explicit RemoteConfig(std::filesystem::path file);
  // Values given whole (a replay's recorded ones); `from` names where they came from in messages.
  RemoteConfig(nlohmann::json values, std::filesystem::path from);

  // The file's object, or an empty one (with the reason logged) when it is missing or unreadable.
  static nlohmann::json ReadValues(const std::filesystem::path& file);

  // Fills `value` from the member `name`; leaves it otherwise, with a warning naming the value when a
  // file was read.
  void Load(const std::string& name, int32_t& value) const;

 private:
  std::filesystem::path file_;
  nlohmann::json values_;  // an object; empty when the file is missing or unreadable
};
