/*
 * Checks the text of skin names, where pen type 1 puts Premium before the index: index 3 gives
 * Pen_3 or Pen_Premium_3.
 */
#include "game/customization/SkinNames.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

using SkinNamesTest = EngineFixture;

TEST_F(SkinNamesTest, NamesFollowTheTypeAndIndex) {
  EXPECT_EQ(SkinNames::Pen(3, 0), "Pen_3");
  EXPECT_EQ(SkinNames::Pen(3, 1), "Pen_Premium_3");
  EXPECT_EQ(SkinNames::Pet(2), "Pet_2");
  EXPECT_EQ(SkinNames::ObjectSkin("Lamp", 2), "Lamp_Skin_2");
}

}  // namespace
}  // namespace Engine::Testing
