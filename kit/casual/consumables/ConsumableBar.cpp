/*
 * Shows an amount on the bar's label and turns floats into short decimal text. The amount is
 * remembered even without a label, and the missing label is logged once per bar.
 */
#include "kit/casual/consumables/ConsumableBar.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KeloCasualGameKit {

void ConsumableBar::SetAmount(float amount) {
  curAmount = amount;
  if (Engine::Text* label = amountTXT.get()) {
    label->text = DefaultDecimalText(amount);
  } else if (!reportedMissingLabel) {
    reportedMissingLabel = true;
    Engine::Log::Error("ConsumableBar '" + gameObject().name +
                       "' has no amountTXT: set its amount label in the scene");
  }
}

std::string ConsumableBar::DefaultDecimalText(float amount) {
  char text[64];
  // Whole amounts (every amount the game stores) print as integers, never in exponent form.
  if (std::isfinite(amount) && std::fabs(amount) < 1e15f && amount == std::trunc(amount)) {
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(amount) + 0.0);  // + 0 turns -0 into 0
    return text;
  }
  // Tries one more significant digit each time until the text reads back equal: 2.5 fails as "2"
  // and passes as "2.5".
  for (int precision = 1; precision < 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(amount));
    if (std::strtof(text, nullptr) == amount) return text;
  }
  // Nine significant digits identify every finite float; NaN also ends here, since it never
  // compares equal.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(amount));
  return text;
}

}  // namespace KeloCasualGameKit
