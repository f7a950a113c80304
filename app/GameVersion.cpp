#include "app/GameVersion.h"

// Written by the build (cmake/GameVersion.cmake); only this file includes it, so that a new commit
// recompiles nothing else.
#include "GameVersionText.h"

const char* GameVersion() {
  return STICKER_ROOM_VERSION;
}

std::string GameTitle() {
  return std::string("Sticker Room ") + GameVersion();
}
