/*
 * Checks which folder ContentFolder::Find picks for a given executable path and asked folder,
 * using a temporary tree. Success returns the folder and leaves the error empty; failure returns
 * an empty path and fills the error.
 */
#include "app/ContentFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TempFolder.h"

namespace {

// The executable finds the content where the build puts it (beside its folder) and where an install
// puts it (under the prefix it sits in, wherever that prefix was unpacked); --content-dir wins.
TEST(ContentFolderTest, TheBuildsContentTheInstalledContentAndTheAskedFolder) {
  const Engine::Testing::TempFolder temp("content-folder");
  const std::filesystem::path build = temp.path() / "build", root = temp.path() / "root" / "usr";
  std::filesystem::create_directories(build / "content");
  std::filesystem::create_directories(root / "share" / "sticker-room");
  // Together with the "content" folder made below, this gives the "both" case two candidates, of
  // which "content" must win.
  std::filesystem::create_directories(temp.path() / "share" / "sticker-room");
  struct Case {
    const char* name;
    std::filesystem::path executable, asked, found;
  };
  // No executable is ever created, so Find has only its path to go by. The "mine" folder is not
  // created either: an asked folder is returned without a look at the disk.
  const Case cases[] = {
      {"a build", build / "app" / "sticker-room", {}, build / "content"},
      {"an install unpacked anywhere", root / "bin" / "sticker-room", {}, root / "share" / "sticker-room"},
      {"a build's before an install's", temp.path() / "both" / "sticker-room", {}, temp.path() / "content"},
      {"the asked folder first", build / "app" / "sticker-room", temp.path() / "mine", temp.path() / "mine"},
  };
  std::filesystem::create_directories(temp.path() / "content");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_EQ(ContentFolder::Find(c.executable, c.asked, error), c.found);
    EXPECT_EQ(error, "");
  }
}

TEST(ContentFolderTest, NoContentNamesBothPlacesAndTheFlag) {
  const Engine::Testing::TempFolder temp("content-folder-none");
  std::string error;
  // Both places are sought one level above the executable's folder: usr/bin/sticker-room leads to
  // usr/content and usr/share/sticker-room.
  const std::filesystem::path executable = temp.path() / "usr" / "bin" / "sticker-room";
  EXPECT_EQ(ContentFolder::Find(executable, {}, error), std::filesystem::path());
  EXPECT_NE(error.find((temp.path() / "usr" / "content").string()), std::string::npos) << error;
  EXPECT_NE(error.find((temp.path() / "usr" / "share" / "sticker-room").string()), std::string::npos)
      << error;
  EXPECT_NE(error.find("--content-dir DIR"), std::string::npos) << error;
}

}  // namespace
