/*
 * Draws unique random numbers, converts integer lists to and from text, and answers small
 * questions about the device and the pointer. The functions share no state and work in any order.
 * Text parsing goes through one strict integer reader, which reports failure to its caller instead
 * of logging; the list conversion decides what that means.
 */
#include "kit/utilities/helpers/KeloHelper.h"

#include <charconv>
#include <cmath>

#include "engine/core/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"  // UiEventSystem.h needs it complete
#include "engine/ui/UiEventSystem.h"

namespace KeloUtilities {
namespace {

// Only spaces are trimmed, so " 12 " gives 12. The parse must use up the whole trimmed piece:
// "12x" stops early and fails, and so does a number too large for int.
bool ParseInt(const std::string& piece, int& value) {
  const size_t begin = piece.find_first_not_of(' ');
  const size_t end = piece.find_last_not_of(' ');
  // With no character other than spaces both positions are npos, so this must return before they
  // become pointers.
  if (begin == std::string::npos) return false;
  const char* first = piece.data() + begin;
  const char* last = piece.data() + end + 1;
  // from_chars does not accept a leading plus sign, so it is stepped over here.
  if (*first == '+') ++first;
  const auto [stop, error] = std::from_chars(first, last, value);
  return error == std::errc() && stop == last;
}

}  // namespace

// Draws without replacement from a list of the candidates. For 3 and 7 these are 3, 4, 5 and 6; a
// count of 5 logs an error and returns all four in random order.
std::vector<int> KeloHelper::RandomizeWithoutRepeat(int minNumber, int maxNumber, int outputCount) {
  std::vector<int> candidates;
  for (int n = minNumber; n < maxNumber; ++n) candidates.push_back(n);
  const int available = static_cast<int>(candidates.size());
  if (outputCount < 0 || outputCount > available) {
    Engine::Log::Error("RandomizeWithoutRepeat was asked for " + std::to_string(outputCount) + " of " +
                       std::to_string(available) + " numbers; it gives all of them (ask for at most " +
                       std::to_string(available) + ")");
    outputCount = 0;
  }
  // Zero means "all", both as the caller's choice and after the error above. An empty range stays
  // at 0 and returns an empty list.
  if (outputCount == 0) outputCount = available;
  std::vector<int> drawn;
  for (int i = 0; i < outputCount; ++i) {
    const int index = Engine::Random::Range(0, static_cast<int>(candidates.size()));
    drawn.push_back(candidates[static_cast<size_t>(index)]);
    // Removing the drawn number keeps the results distinct and shrinks the next draw's range. The
    // shift makes the whole draw quadratic in the worst case, which matters only for large ranges.
    candidates.erase(candidates.begin() + index);
  }
  return drawn;
}

std::vector<int> KeloHelper::ConverStringToIntList(const std::string& s, const std::string& separator) {
  std::vector<int> list;
  size_t start = 0;
  // An empty separator would match at every position without moving forward, and the loop would
  // never end; the text is read as a single number instead.
  size_t at = separator.empty() ? std::string::npos : s.find(separator);
  while (at != std::string::npos) {
    int value = 0;
    if (!ParseInt(s.substr(start, at - start), value)) {
      Engine::Log::Error("'" + s + "' is not a list of integers separated by '" + separator +
                         "'; no numbers were read (fix the text)");
      return {};
    }
    list.push_back(value);
    start = at + separator.size();
    at = s.find(separator, start);
  }
  int last = 0;
  if (ParseInt(s.substr(start), last)) list.push_back(last);
  return list;
}

std::string KeloHelper::ConvertIntListToString(const std::vector<int>& intList,
                                               const std::string& separator) {
  std::string text;
  // The separator goes before each element but the first, so none trails and an empty list gives
  // an empty text.
  for (size_t i = 0; i < intList.size(); ++i) {
    if (i > 0) text += separator;
    text += std::to_string(intList[i]);
  }
  return text;
}

void KeloHelper::CopyToClipboard(const std::string& s) {
  Engine::Clipboard::SetText(s);
}

bool KeloHelper::IsTablet() {
  const float dpi = Engine::Screen::dpi();
  // Written as a negation so that NaN is refused along with zero and negative values, before the
  // divisions.
  if (!(dpi > 0)) return false;
  const float width = static_cast<float>(Engine::Screen::width()) / dpi;
  const float height = static_cast<float>(Engine::Screen::height()) / dpi;
  // For example, 1536 x 2048 pixels at 264 dpi is about 5.8 x 7.8 inches, a diagonal of 9.7, and
  // counts as a tablet.
  return std::sqrt(width * width + height * height) > 6.5f;
}

std::string KeloHelper::NumberToPosition(int number) {
  const std::string digits = std::to_string(number);
  // Must come before the remainders, which are negative for negative numbers in C++.
  if (number < 0) return digits;
  // Every number ending in 11, 12 or 13 takes "th": 11th, 111th, 212th.
  const int teens = number % 100;
  if (teens >= 11 && teens <= 13) return digits + "th";
  switch (number % 10) {
    case 1:
      return digits + "st";
    case 2:
      return digits + "nd";
    case 3:
      return digits + "rd";
    default:
      return digits + "th";
  }
}

bool KeloHelper::IsPointerOverUi() {
  if (Engine::Input::pointerSource() == Engine::PointerSource::Mouse &&
      Engine::UiEventSystem::IsPointerOverUi())
    return true;
  // Touches are tested one by one at their own positions; one that began in an earlier frame does
  // not count, even if it has since slid onto the UI.
  for (int i = 0; i < Engine::Input::touchCount(); ++i) {
    const Engine::Touch touch = Engine::Input::GetTouch(i);
    if (touch.phase == Engine::TouchPhase::Began && Engine::UiEventSystem::IsOverUi(touch.position))
      return true;
  }
  return false;
}

}  // namespace KeloUtilities
