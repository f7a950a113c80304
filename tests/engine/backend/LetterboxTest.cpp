#include "engine/backend/Letterbox.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Windows of every shape: a phone's shape fills it, a wider one gets bars left and right, a taller one
// above and below; the game's area stays centred and keeps the edge shape it is clamped to.
TEST(LetterboxTest, TheGameKeepsAPortraitShapeCentredInAnyWindow) {
  struct Case {
    const char* name;
    int width, height;
    RectInt area;
  };
  const Case cases[] = {
      {"the default 540x960", 540, 960, {0, 0, 540, 960}},
      {"a tall phone, 1080x2340", 1080, 2340, {0, 0, 1080, 2340}},
      {"a landscape desktop, 1920x1080", 1920, 1080, {656, 0, 608, 1080}},
      {"a square window", 600, 600, {131, 0, 338, 600}},
      {"a strip taller than any phone", 300, 1000, {0, 150, 300, 700}},
      {"an odd number of pixels to share", 481, 320, {150, 0, 180, 320}},
      {"a window with no size yet", 0, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RectInt area = Letterbox::Area(c.width, c.height);
    EXPECT_EQ(area, c.area) << area.x << "," << area.y << " " << area.width << "x" << area.height;
  }
}

}  // namespace
}  // namespace Engine
