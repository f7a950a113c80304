#include "engine/render/DynamicResolution.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DynamicResolutionTest, LongFramesLowerTheScaleInStepsToSeventyPercentAndNoFurther) {
  DynamicResolution resolution;
  float last = resolution.scale();
  for (int frame = 0; frame < 1000; ++frame) {
    resolution.FrameTook(40);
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

TEST(DynamicResolutionTest, FramesOnBudgetKeepTheScaleWhereItIs) {
  DynamicResolution resolution;
  for (int frame = 0; frame < 2000; ++frame) resolution.FrameTook(15);
  EXPECT_FLOAT_EQ(resolution.scale(), 1);
  EXPECT_FLOAT_EQ(resolution.lowestScale(), 1);
}

}  // namespace
}  // namespace Engine
