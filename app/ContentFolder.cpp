#include "app/ContentFolder.h"

#include <system_error>

std::filesystem::path ContentFolder::Find(const std::filesystem::path& executable,
                                          const std::filesystem::path& asked, std::string& error) {
  if (!asked.empty()) return asked;
  const std::filesystem::path folder = executable.parent_path();
  // The build's first: a build folder never holds an installed tree, an installed one never a build's.
  // The executable's path has its links resolved already: "folder/.." is its parent.
  const std::filesystem::path places[] = {(folder / ".." / "content").lexically_normal(),
                                          (folder / STICKER_ROOM_INSTALLED_CONTENT).lexically_normal()};
  std::error_code failed;
  for (const std::filesystem::path& place : places) {
    if (std::filesystem::is_directory(place, failed)) return place;
  }
  error = "The game's content is neither in " + places[0].string() + " (a build) nor in " +
          places[1].string() +
          " (an installed game): reinstall the game, build the content target, or pass --content-dir DIR";
  return {};
}

std::filesystem::path ContentFolder::Executable() {
  std::error_code failed;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", failed);
  return failed ? std::filesystem::path() : executable;
}
