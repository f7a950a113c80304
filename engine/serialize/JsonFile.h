// Reads a content file as JSON without exceptions: a file that is missing or not valid JSON gives
// false and a message naming the file and the place of the fault.
#pragma once

#include <filesystem>
#include <string>

#include "nlohmann/json.hpp"

namespace Engine {

bool ReadJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error);
// The same for a content loader: the message is logged as an error.
bool ReadJsonFileLogged(const std::filesystem::path& path, nlohmann::json& out);
// The file's bytes as text; false for anything ReadFileBytes refuses (a folder, a missing file).
bool ReadWholeFile(const std::filesystem::path& path, std::string& out);

}  // namespace Engine
