// Small static helpers of the kit: list shuffling and unique random draws, int lists as text, the
// clipboard, the device class, ordinal numbers and whether the pointer is over the UI. Stateless;
// random draws come from the engine's seeded generator.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace KeloUtilities {

class KeloHelper {
 public:
  KeloHelper() = delete;

  // Shuffles in place; every order is equally likely.
  template <class T>
  static void ShuffleList(std::vector<T>& list);
  // outputCount distinct numbers of [minNumber, maxNumber), in draw order; all of them when 0.
  static std::vector<int> RandomizeWithoutRepeat(int minNumber, int maxNumber, int outputCount = 0);
  // "4,5,6" with "," gives [4, 5, 6]; an empty text or a trailing separator adds nothing. A piece
  // that is not an integer fails the whole conversion: an error and an empty list.
  static std::vector<int> ConverStringToIntList(const std::string& s, const std::string& separator);
  // [1, 2, 3] with "," gives "1,2,3".
  static std::string ConvertIntListToString(const std::vector<int>& intList, const std::string& separator);
  static void CopyToClipboard(const std::string& s);
  // A screen diagonal above 6.5 inches, from the pixel size and the reported dots per inch.
  static bool IsTablet();
  // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 111th; a negative number has no suffix.
  static std::string NumberToPosition(int number);
  // The mouse over a UI element, or a touch that began this frame over one. A press for which this is
  // true belongs to the UI, not to the 3D scene.
  static bool IsPointerOverUi();
};

template <class T>
void KeloHelper::ShuffleList(std::vector<T>& list) {
  const int count = static_cast<int>(list.size());
  for (int i = 0; i < count - 1; ++i) {
    std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(Engine::Random::Range(i, count))]);
  }
}

}  // namespace KeloUtilities
