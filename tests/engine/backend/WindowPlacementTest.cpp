/*
 * Checks that a window placement written to a key-value store reads back the same, and that
 * missing or unusable values give way to a fallback. Each test fills its own store, or leaves it
 * empty, then reads it with Fallback() as the substitute and compares fields. The damage cases
 * save a good placement first and overwrite one key, so a changed field points to that key.
 */
#include "engine/backend/WindowPlacement.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/LogRecorder.h"

namespace Engine {
namespace {

// Its 540x960 differs from the sizes the tests save, 720x1280 and 600x1000, so a size read back
// shows which source it came from.
WindowPlacement Fallback() {
  WindowPlacement fallback;
  fallback.width = 540;
  fallback.height = 960;
  return fallback;
}

TEST(WindowPlacementTest, WhatIsWrittenIsReadBackAndUnchangedValuesAreNotWrittenAgain) {
  KeyValueStore store(":memory:");
  WindowPlacement left;
  left.width = 720;
  left.height = 1280;
  left.positioned = true;
  left.x = -300;  // a screen left of the first one
  left.y = 40;
  left.fullscreen = true;
  left.Write(store);
  const WindowPlacement read = WindowPlacement::Read(store, Fallback());
  EXPECT_EQ(read.width, 720);
  EXPECT_EQ(read.height, 1280);
  EXPECT_TRUE(read.positioned);
  EXPECT_EQ(read.x, -300);
  EXPECT_EQ(read.y, 40);
  EXPECT_TRUE(read.fullscreen);

  // Only the flag is passed here, so the width must still read 720, not the fallback's 540.
  WindowPlacement::WriteFullscreen(store, false);
  EXPECT_FALSE(WindowPlacement::Read(store, Fallback()).fullscreen);
  EXPECT_EQ(WindowPlacement::Read(store, Fallback()).width, 720) << "the windowed size stays";
}

TEST(WindowPlacementTest, NothingSavedOpensAtTheFallbackCentred) {
  KeyValueStore store(":memory:");
  const WindowPlacement read = WindowPlacement::Read(store, Fallback());
  EXPECT_EQ(read.width, 540);
  EXPECT_EQ(read.height, 960);
  EXPECT_FALSE(read.positioned);
  EXPECT_FALSE(read.fullscreen);
}

// A damaged or hand-edited value is told by its key and replaced by the fallback's; the rest is kept.
TEST(WindowPlacementTest, AnUnusableSavedValueIsToldByItsKeyAndTheFallbackTakesItsPlace) {
  // The key is the one that damage overwrites and the one the warning must mention.
  struct Case {
    const char* name;
    std::function<void(KeyValueStore&)> damage;
    const char* key;
    std::function<void(const WindowPlacement&)> expect;
  };
  const Case cases[] = {
      {"a width saved as text", [](KeyValueStore& s) { s.SetString("window.width", "wide"); }, "window.width",
       [](const WindowPlacement& p) { EXPECT_EQ(p.width, 540); }},
      {"a height below the smallest window", [](KeyValueStore& s) { s.SetInt("window.height", 12); },
       "window.height", [](const WindowPlacement& p) { EXPECT_EQ(p.height, 960); }},
      {"a width beyond any screen", [](KeyValueStore& s) { s.SetInt("window.width", 900000); },
       "window.width", [](const WindowPlacement& p) { EXPECT_EQ(p.width, 540); }},
      {"half a position", [](KeyValueStore& s) { s.SetFloat("window.y", 4.5f); }, "window.y",
       [](const WindowPlacement& p) { EXPECT_FALSE(p.positioned); }},
      {"full screen as 7", [](KeyValueStore& s) { s.SetInt("window.fullscreen", 7); }, "window.fullscreen",
       [](const WindowPlacement& p) { EXPECT_FALSE(p.fullscreen); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new store for each case keeps one case's damage out of the next.
    KeyValueStore store(":memory:");
    WindowPlacement saved;
    saved.width = 600;
    saved.height = 1000;
    // With y damaged and x still 10, the read must report no position at all, not half of one.
    saved.positioned = true;
    saved.x = 10;
    saved.y = 20;
    saved.Write(store);
    c.damage(store);
    // Created after the saving and the damage, just before the read whose warning is counted.
    Testing::LogRecorder log;
    const WindowPlacement read = WindowPlacement::Read(store, Fallback());
    c.expect(read);
    EXPECT_EQ(log.CountMentions(LogLevel::Warning, c.key), 1);
    EXPECT_TRUE(log.Mentions(LogLevel::Warning, "moving or resizing it saves a new value"));
    // Compared as a string, by content and not by pointer. The two cases that damage the width
    // expect 540 instead; a height of 12, for example, gives 960 while the width stays 600.
    if (std::string(c.key) != "window.width") {
      EXPECT_EQ(read.width, 600) << "the other values are kept";
    }
  }
}

}  // namespace
}  // namespace Engine
