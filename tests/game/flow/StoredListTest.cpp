/*
 * Pins down the text format in which lists of integers are stored, and how reading copes with
 * damaged text. Bad parts are skipped and counted instead of failing the whole list, and the
 * number of parts read is bounded. The last test fixes the spelling of the store keys that contain
 * an index.
 */
#include "game/flow/StoredList.h"

#include <gtest/gtest.h>

#include "game/flow/StoredKeys.h"

namespace {

TEST(StoredListTest, ListsAreDecimalsJoinedWithCommas) {
  EXPECT_EQ(StoredList::Join({0, 3, 5}), "0,3,5");
  EXPECT_EQ(StoredList::Join({-2}), "-2");
  EXPECT_EQ(StoredList::Join({}), "");
  EXPECT_EQ(StoredList::ParseInts("0,3,5"), (std::vector<int32_t>{0, 3, 5}));
}

TEST(StoredListTest, OnlyWholeDecimalInt32PartsParse) {
  struct Case {
    std::string part;
    std::optional<int32_t> value;
  };
  // The last two rows sit on either side of the int32 maximum: one more is rejected, not wrapped.
  const std::vector<Case> cases = {{"0", 0},
                                   {"12", 12},
                                   {"-3", -3},
                                   {"", std::nullopt},
                                   {" 1", std::nullopt},
                                   {"1 ", std::nullopt},
                                   {"+1", std::nullopt},
                                   {"1.5", std::nullopt},
                                   {"x", std::nullopt},
                                   {"2147483647", 2147483647},
                                   {"2147483648", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(StoredList::ParseInt(c.part), c.value) << "'" << c.part << "'";
  int bad = 0;
  // The empty part and the x are both dropped and counted, while the numbers around them keep
  // their order.
  EXPECT_EQ(StoredList::ParseInts("1,,x,2", &bad), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(bad, 2);
}

// A stored list is damage once it is longer than any reader takes: ten megabytes of commas would be five
// million parts, so readers stop at the bound and count the rest as bad.
TEST(StoredListTest, ReadersTakeAtMostTheirBoundOfParts) {
  const std::string commas(10 << 20, ',');
  EXPECT_EQ(StoredList::Split(commas).size(), StoredList::kMaxParts);
  EXPECT_EQ(StoredList::Split(commas, 12).size(), 12u);
  EXPECT_EQ(StoredList::Split("1,2", 12), (std::vector<std::string>{"1", "2"}));
  int bad = 0;
  EXPECT_TRUE(StoredList::ParseInts(commas, &bad).empty());
  // N commas separate N + 1 empty parts: 10,485,760 commas give 10,485,761 bad ones, including
  // those past the bound.
  EXPECT_EQ(bad, static_cast<int>(commas.size()) + 1);
  std::string longList = StoredList::Join(std::vector<int32_t>(StoredList::kMaxParts + 5, 7));
  EXPECT_EQ(StoredList::ParseInts(longList, &bad).size(), StoredList::kMaxParts);
  // The count was over ten million before this call, so 5 also shows that it is set afresh, not
  // added to.
  EXPECT_EQ(bad, 5) << "the parts beyond the bound";
}

// The index may stand inside a key as well as at its end. A changed spelling would no longer find
// values already stored.
TEST(StoredListTest, ComposedKeysUsePlainDecimalIndices) {
  EXPECT_EQ(StoredKeys::StickerPackState(10), "STICKER_PACK_STATE_10");
  EXPECT_EQ(StoredKeys::AvailableObjectSkins(2), "AVAILABLE_OBJECT_2_SKINS");
  EXPECT_EQ(StoredKeys::SelectedObjectSkin(0), "SELECTED_OBJECT_0_SKIN");
  EXPECT_EQ(StoredKeys::SpecialStickerAvailability(3), "SPECIAL_STICKER_AVAILABILITY_3");
}

}  // namespace
