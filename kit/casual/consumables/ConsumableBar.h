// The on-screen bar of one consumable: its icon, where flying icons land and which pulses when they
// do, and the label with the amount. Owned by its UI object; the consumables store and its animator
// write the amount, the bar never reads the store itself.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace KeloCasualGameKit {

class ConsumableBar : public Engine::ComponentOf<ConsumableBar> {
 public:
  Engine::Ref<Engine::Text> amountTXT;
  Engine::Ref<Engine::RectTransform> iconRT;

  // The amount last shown.
  float Amount() const { return curAmount; }
  // Shows `amount` as its default decimal text: a whole number without decimals.
  void SetAmount(float amount);
  Engine::RectTransform* IconRectTransform() const { return iconRT.get(); }
  Engine::Text* AmountTXT() const { return amountTXT.get(); }

  // "25" for 25, "2.5" for 2.5: the shortest text that reads back as the same float.
  static std::string DefaultDecimalText(float amount);

 private:
  float curAmount = 0;
  bool reportedMissingLabel = false;
};

}  // namespace KeloCasualGameKit
