/*
 * Shows a marker at two spots with three child rings that start hidden, and checks that rings are
 * matched to spots by child index. Each ring used takes its spot's position and a scale that
 * swings about its spot's size, the ring left over stays hidden, and Hide switches the others off
 * again.
 */
#include "game/coloring/PartMarker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::vec3;

class PartMarkerTest : public Engine::Testing::EngineFixture {
 protected:
  PartMarkerTest() {
    marker = scene().CreateObject("PartMarker")->AddComponent<PartMarker>();
    for (const char* name : {"Ring0", "Ring1", "Ring2"}) {
      scene().CreateObject(name, &marker->transform())->SetActive(false);
    }
  }
  Engine::GameObject& Ring(int i) { return marker->transform().GetChild(i)->gameObject(); }

  PartMarker* marker = nullptr;
};

TEST_F(PartMarkerTest, ARingGoesRoundEachSpotAndPulsesTheOthersStayHidden) {
  marker->Show({{vec3(1, 2, 3), 0.2f}, {vec3(-1, 2, 3), 0.4f}});
  EXPECT_TRUE(marker->IsShown());
  EXPECT_TRUE(Ring(0).activeSelf());
  EXPECT_TRUE(Ring(1).activeSelf());
  EXPECT_FALSE(Ring(2).activeSelf());
  EXPECT_EQ(Ring(1).transform().position(), vec3(-1, 2, 3));
  // These start on either side of the expected 0.4, and the loop covers one whole pulse period so
  // that both the peak and the trough are met.
  float smallest = 1, largest = 0;
  for (float t = 0; t < marker->pulsePeriod; t += 1.0f / 60) {
    Step();
    smallest = std::min(smallest, Ring(1).transform().localScale.x);
    largest = std::max(largest, Ring(1).transform().localScale.x);
  }
  EXPECT_NEAR(largest, 0.4f * (1 + marker->pulse), 0.005f);
  EXPECT_NEAR(smallest, 0.4f * (1 - marker->pulse), 0.005f);
  marker->Hide();
  EXPECT_FALSE(marker->IsShown());
  EXPECT_FALSE(Ring(0).activeSelf());
  EXPECT_FALSE(Ring(1).activeSelf());
}

}  // namespace
