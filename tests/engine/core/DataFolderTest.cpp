#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets an environment variable (none: unsets it) for the life of the object, then puts back what was.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* before = std::getenv(name)) before_ = before;
    Set(value);
  }
  ~ScopedVariable() { Set(before_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> before_;
};

// The XDG rules: $XDG_DATA_HOME when set and not empty, else ~/.local/share; with neither, a folder in
// the current one.
TEST(DataFolderTest, TheDefaultFollowsTheXdgRules) {
  struct Case {
    std::optional<std::string> xdgDataHome, home;
    std::string folder;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/player", "/data/xdg/sticker-room"},
      {"", "/home/player", "/home/player/.local/share/sticker-room"},
      {std::nullopt, "/home/player", "/home/player/.local/share/sticker-room"},
      {std::nullopt, std::nullopt, "sticker-room-data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + c.xdgDataHome.value_or("(unset)") +
                 " HOME=" + c.home.value_or("(unset)"));
    const ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome), home("HOME", c.home);
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path(c.folder));
  }
}

}  // namespace
}  // namespace Engine
