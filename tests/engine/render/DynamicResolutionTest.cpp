/*
 * Feeds made-up frame times to the resolution control and watches what it gives up and takes back.
 * A time of 40 counts as too long, 8 leaves room and 15 is on budget. Under load the scale goes
 * down first and the shadows follow once it is at its lowest; recovery runs the other way round.
 */
#include "engine/render/DynamicResolution.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DynamicResolutionTest, LongFramesLowerTheScaleInStepsToSeventyPercentAndNoFurther) {
  DynamicResolution resolution;
  float last = resolution.scale();
  for (int frame = 0; frame < 1000; ++frame) {
    resolution.FrameTook(40);
    // The scale may stay put or fall by at most one step per frame, and it must not rise while the
    // frames are long.
    EXPECT_LE(resolution.scale(), last);
    EXPECT_GE(last - resolution.scale(), 0);
    EXPECT_LE(last - resolution.scale(), DynamicResolution::kStep + 1e-6f);
    last = resolution.scale();
  }
  EXPECT_FLOAT_EQ(resolution.scale(), DynamicResolution::kLowest);
  EXPECT_FLOAT_EQ(resolution.lowestScale(), DynamicResolution::kLowest);
}

TEST(DynamicResolutionTest, FramesWithRoomBringItBackToFullButOneSlowFrameDoesNotLowerIt) {
  DynamicResolution resolution;
  for (int frame = 0; frame < 200; ++frame) resolution.FrameTook(40);
  for (int frame = 0; frame < 2000; ++frame) resolution.FrameTook(8);
  EXPECT_FLOAT_EQ(resolution.scale(), 1);
  resolution.FrameTook(60);  // one upload's hitch
  for (int frame = 0; frame < 30; ++frame) resolution.FrameTook(8);
  EXPECT_FLOAT_EQ(resolution.scale(), 1);
}

// Shadows get lighter only once the scale can go no lower, and are the first thing given back.
TEST(DynamicResolutionTest, FramesStillLongAtTheLowestScaleLightenTheShadowsWhichComeBackFirst) {
  DynamicResolution resolution;
  while (resolution.scale() > DynamicResolution::kLowest) {
    EXPECT_FALSE(resolution.lighterShadows()) << "at " << resolution.scale();
    resolution.FrameTook(40);
  }
  // Reaching the lowest scale is not enough: the frames must stay long for a further settling
  // period before the shadows change.
  for (int frame = 0; frame < DynamicResolution::kSettleFrames; ++frame) resolution.FrameTook(40);
  EXPECT_TRUE(resolution.lighterShadows());
  int frames = 0;
  // The limit turns a recovery that does not come into a failed check instead of an endless loop.
  while (resolution.lighterShadows() && frames < 1000) {
    resolution.FrameTook(8);
    ++frames;
  }
  EXPECT_FALSE(resolution.lighterShadows());
  EXPECT_FLOAT_EQ(resolution.scale(), DynamicResolution::kLowest) << "the scale waits its turn";
  for (int frame = 0; frame < 2000; ++frame) resolution.FrameTook(8);
  EXPECT_FLOAT_EQ(resolution.scale(), 1);
  EXPECT_FALSE(resolution.lighterShadows());
}

TEST(DynamicResolutionTest, FramesOnBudgetKeepTheScaleWhereItIs) {
  DynamicResolution resolution;
  for (int frame = 0; frame < 2000; ++frame) resolution.FrameTook(15);
  EXPECT_FLOAT_EQ(resolution.scale(), 1);
  // The lowest scale reached is remembered, so 1 here shows that there was not even a brief dip.
  EXPECT_FLOAT_EQ(resolution.lowestScale(), 1);
}

}  // namespace
}  // namespace Engine
