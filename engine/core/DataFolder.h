// Where a run keeps its files: save.db, game.log, analytics.jsonl, remote-config.json.
// The default follows the XDG rules; `--data-dir` overrides it.
#pragma once

#include <filesystem>

namespace Engine {

// $XDG_DATA_HOME/sticker-room, else ~/.local/share/sticker-room, else ./sticker-room-data.
std::filesystem::path DefaultDataFolder();
// Creates the folder (and its parents) when missing; false, with an error logged, if it cannot.
bool EnsureFolder(const std::filesystem::path& folder);

}  // namespace Engine
