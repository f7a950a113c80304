#include "kit/casual/currency/KeloCurrencyBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloCasualGameKit {

void KeloCurrencyBar::Awake() {
  if (numberTXT) normalTextColor = numberTXT->color;
  animatingTextScaleVec = Engine::vec3(animatingTextScale);
}

void KeloCurrencyBar::SetNumber(int newNumber, bool animate, float startAfter, float duration) {
  const bool rising = curNumber < newNumber;
  curNumber = newNumber;
  // An inactive bar runs no routine: it shows the number at once and is right when it comes back.
  if (!animate || !isActiveAndEnabled()) return Show(newNumber);
  StopRoutine(numberEnum);
  numberEnum = StartRoutine(NumberAnimation(newNumber, rising, startAfter, duration));
}

Engine::Routine KeloCurrencyBar::NumberAnimation(int newNumber, bool rising, float startAfter,
                                                 float duration) {
  co_await KeloUtilities::Yielders::GetWaitForSeconds(startAfter);
  const int from = shownNumber;
  const Engine::Color accent = rising ? animatingIncreaseTextColor : animatingDecreaseTextColor;
  // Built before it is awaited: GCC 12 destroys a callback built inside a co_await expression twice.
  Engine::Routine counting = KeloUtilities::CompactCouroutines::CompactRoutine(
      0, duration, [this, from, newNumber, accent](float a) { ShowCount(from, newNumber, a, accent); }, {},
      {});
  co_await std::move(counting);
  Show(newNumber);
  SetAccent(0, accent);
}

void KeloCurrencyBar::ShowCount(int from, int to, float a, const Engine::Color& accent) {
  const double t = std::clamp(static_cast<double>(a), 0.0, 1.0);
  Show(static_cast<int>(std::trunc(from + (static_cast<double>(to) - from) * t)));
  // Up to the peak over the first part of the count, held, and back over the last part.
  SetAccent(std::clamp(std::min(a, 1 - a) / kAccentPart, 0.0f, 1.0f), accent);
}

void KeloCurrencyBar::Show(int number) {
  shownNumber = number;
  if (numberTXT) {
    numberTXT->text = std::to_string(number);
  } else if (!reportedMissingLabel) {
    reportedMissingLabel = true;
    Engine::Log::Error("KeloCurrencyBar '" + gameObject().name +
                       "' has no numberTXT: set its number label in the scene");
  }
}

void KeloCurrencyBar::SetAccent(float weight, const Engine::Color& accent) {
  if (!numberTXT) return;
  numberTXT->transform().localScale = glm::mix(Engine::vec3(1), animatingTextScaleVec, weight);
  numberTXT->color = Engine::Color::Lerp(normalTextColor, accent, weight);
}

}  // namespace KeloCasualGameKit
