/*
 * Adds rectangles to an OverlayBatch and checks the draw commands and vertices that come out: how
 * neighbours merge, what clipping drops, and where corners and texture coordinates land.
 */
#include "engine/render/OverlayBatch.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(OverlayBatchTest, NeighboursWithTheSameTextureAndClipShareACommand) {
  OverlayBatch batch;
  auto atlas = std::make_shared<Texture>(4, 4);
  const Rect panel{0, 0, 100, 100};
  batch.AddRect({0, 0, 10, 10}, kWhite, atlas);
  batch.AddRect({10, 0, 10, 10}, kWhite, atlas);
  batch.AddRect({20, 0, 10, 10}, kWhite, atlas, {0, 0, 1, 1}, panel);    // new clip
  batch.AddRect({30, 0, 10, 10}, kWhite, nullptr, {0, 0, 1, 1}, panel);  // new texture
  batch.AddRect({40, 0, 10, 10}, kWhite, atlas);  // back to the first: a new run, order kept
  ASSERT_EQ(batch.commands().size(), 4u);
  EXPECT_EQ(batch.commands()[0].indexCount, 12u);
  // Six indices per quad: the runs before this one hold 12, 6 and 6, so it starts at 24.
  EXPECT_EQ(batch.commands()[3].firstIndex, 24u);
  EXPECT_EQ(batch.vertices().size(), 20u);
}

TEST(OverlayBatchTest, QuadsOutsideTheirClipAreDropped) {
  OverlayBatch batch;
  const Rect clip{100, 100, 50, 50};
  batch.AddRect({0, 0, 100, 100}, kWhite, nullptr, {0, 0, 1, 1}, clip);  // touches the corner only
  EXPECT_TRUE(batch.empty());
  // Spans 140 to 240 both ways, so it overlaps the clip's 100 to 150 by 10 units and is kept.
  batch.AddRect({140, 140, 100, 100}, kWhite, nullptr, {0, 0, 1, 1}, clip);
  EXPECT_EQ(batch.commands().size(), 1u);
}

TEST(OverlayBatchTest, RectCornersRunAroundFromBottomLeft) {
  OverlayBatch batch;
  batch.AddRect({5, 6, 10, 20}, Color(1, 0, 0), nullptr, {0.25f, 0.5f, 0.5f, 0.5f});
  const auto& v = batch.vertices();
  EXPECT_EQ(v[0].position, vec2(5, 6));
  EXPECT_EQ(v[2].position, vec2(15, 26));
  // The far corner of the texture rectangle: 0.25 + 0.5 = 0.75 across and 0.5 + 0.5 = 1 up.
  EXPECT_EQ(v[2].uv, vec2(0.75f, 1));
  EXPECT_EQ(v[1].color, Color(1, 0, 0));
}

}  // namespace
}  // namespace Engine
