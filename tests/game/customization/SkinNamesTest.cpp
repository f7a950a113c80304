#include "game/customization/SkinNames.h"

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredKeys.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

using SkinNamesTest = EngineFixture;

TEST_F(SkinNamesTest, NamesFollowTheTypeAndIndex) {
  EXPECT_EQ(SkinNames::Pen(3, 0), "Pen_3");
  EXPECT_EQ(SkinNames::Pen(3, 1), "Pen_Premium_3");
  EXPECT_EQ(SkinNames::Pet(2), "Pet_2");
}

struct SavedCase {
  const char* name;
  int type, index, pet;
  const char* pen;
  int shownPet;
  bool logged;  // an error names the bad value
};

// A new player shows pen 0 and no pet; a saved choice shows; a corrupt one falls back, loudly.
TEST_F(SkinNamesTest, SavedChoicesAndTheirFallbacks) {
  const SavedCase cases[] = {
      {"Premium", 1, 7, 8, "Pen_Premium_7", 8, false}, {"Normal", 0, 4, 0, "Pen_4", 0, false},
      {"IndexTooHigh", 0, 8, 9, "Pen_0", 0, true},     {"Negative", 1, -1, -2, "Pen_0", 0, true},
      {"UnknownType", 2, 0, 1, "Pen_0", 1, true},
  };
  EXPECT_EQ(SkinNames::SavedPen(), "Pen_0");
  EXPECT_EQ(SkinNames::SavedPet(), 0);
  for (const SavedCase& saved : cases) {
    SCOPED_TRACE(saved.name);
    const size_t errorsBefore = LogLines(LogLevel::Error).size();
    store().SetInt(StoredKeys::SelectedPenSkinType, saved.type);
    store().SetInt(StoredKeys::SelectedPenSkin, saved.index);
    store().SetInt(StoredKeys::SelectedPet, saved.pet);
    EXPECT_EQ(SkinNames::SavedPen(), saved.pen);
    EXPECT_EQ(SkinNames::SavedPet(), saved.shownPet);
    EXPECT_EQ(LogLines(LogLevel::Error).size() > errorsBefore, saved.logged);
  }
}

}  // namespace
}  // namespace Engine::Testing
