// Where a run loads the game's content from: the folder --content-dir names; else content/ beside the
// executable's folder, as the build lays it out; else share/sticker-room under the prefix the executable
// is installed in, wherever that prefix was unpacked. Stateless; it only looks, it creates nothing.
#pragma once

#include <filesystem>
#include <string>

class ContentFolder {
 public:
  // The folder for the executable at `executable` when `asked` is empty (else `asked` itself). Empty,
  // with `error` naming the places looked at and the fix, when neither place is a folder.
  static std::filesystem::path Find(const std::filesystem::path& executable,
                                    const std::filesystem::path& asked, std::string& error);
  // The running executable's own path (symbolic links resolved); empty where the system does not say.
  static std::filesystem::path Executable();
};
