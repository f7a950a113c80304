// The game's version, made at build time from the project's version and the git description of the
// source (cmake/GameVersion.cmake): what --version prints, the log's first line and the window's title
// show, and the Debian package carries. Read-only.
#pragma once

#include <string>

// "0.1.0" or "0.1.0+99e60d9", say.
const char* GameVersion();
// "Sticker Room 0.1.0+99e60d9": the log's first line and the window's title.
std::string GameTitle();
