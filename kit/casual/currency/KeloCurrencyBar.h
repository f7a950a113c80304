// The on-screen bar of one currency: its icon, where flying icons land, and the label with the amount,
// which can count to a new number with a brief swell and a tint (green up, red down). Owned by its UI
// object; the currency manager tells it what to show, and it never reads or writes the store.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "platform/UiElement.h"

namespace KeloCasualGameKit {

class KeloCurrencyBar : public Engine::ComponentOf<KeloCurrencyBar> {
 public:
  static constexpr float kAccentPart = 0.2f;  // fraction of a count spent swelling, and again shrinking

  Engine::Ref<Engine::Text> numberTXT;
  Engine::Ref<UiElement> icon;
  float animatingTextScale = 1.2f;  // label scale at the accent's peak
  Engine::Color animatingIncreaseTextColor{0, 1, 0, 1};
  Engine::Color animatingDecreaseTextColor{1, 0, 0, 1};
  int curNumber = 0;                   // the number last set
  Engine::Color normalTextColor;       // the label's colour, taken on creation
  Engine::vec3 animatingTextScaleVec;  // animatingTextScale on every axis, made on creation

  // Shows `newNumber`: at once, or counting from the number on the label after `startAfter` seconds
  // over `duration` seconds. A new count stops the running one; a number set at once does not.
  void SetNumber(int newNumber, bool animate = false, float startAfter = 0, float duration = 1);
  UiElement* GetIcon() const { return icon.get(); }
  // The number the label shows now.
  int ShownNumber() const { return shownNumber; }
  bool IsCounting() const { return numberEnum.IsRunning(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine NumberAnimation(int newNumber, bool rising, float startAfter, float duration);
  // The label at `a` (0 to 1) of a count from `from` to `to`, with its accent.
  void ShowCount(int from, int to, float a, const Engine::Color& accent);
  void Show(int number);
  void SetAccent(float weight, const Engine::Color& accent);

  Engine::RoutineHandle numberEnum;
  int shownNumber = 0;
  bool reportedMissingLabel = false;
};

}  // namespace KeloCasualGameKit
