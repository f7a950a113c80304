/*
 * Picks a default data folder from the environment and makes sure that a given folder exists.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

std::filesystem::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A variable that is set but empty counts as unset.
  if (xdg && *xdg) return std::filesystem::path(xdg) / "sticker-room";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "sticker-room";
  return std::filesystem::path("sticker-room-data");
}

bool EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  // Tested first, so that a file in the way gets its own message.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    Log::Error("The data folder " + folder.string() + " is a file, not a folder: give --data-dir a folder");
    return false;
  }
  // A folder that already exists is no error, so success is judged by `error` and not by the
  // returned bool.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder)) {
    Log::Error("Cannot create the data folder " + folder.string() + " (" + error.message() +
               "): choose a writable one with --data-dir");
    return false;
  }
  return true;
}

}  // namespace Engine
