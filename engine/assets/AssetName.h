// The rules for asset names: a relative path inside the content folder, with "/" between folders.
// Names reach the database from saved data (sticker names), so anything that could leave the folder
// or confuse a file system is refused before a file is touched.
#pragma once

#include <string>

namespace Engine {

// Empty when `name` is a valid asset name, otherwise why it is not (for an error message).
std::string AssetNameProblem(const std::string& name);

}  // namespace Engine
