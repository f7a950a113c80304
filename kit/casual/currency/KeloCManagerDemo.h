// A demo of the currency manager for buttons: per currency index, add or take 100 at once or with an
// animation (gains fly from the currency's button in `addBTNs`). Wire its operations to buttons with
// the index as the argument; it only calls the manager's Instance and holds no amount of its own.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace KeloCasualGameKit {

class KeloCurrencyManager;

class KeloCManagerDemo : public Engine::ComponentOf<KeloCManagerDemo> {
 public:
  static constexpr int kStep = 100;  // what every action adds or takes

  std::vector<Engine::Ref<Engine::RectTransform>> addBTNs;  // where each currency's gains fly from

  void AddCurrencyInstantly(int currencyIndex);
  void AddCurrencyWithAnimation(int currencyIndex);
  void ConsumeCurrencyInstantly(int currencyIndex);
  void ConsumeCurrencyWithAnimation(int currencyIndex);

 private:
  // The manager, or none after logging that the scene lacks one.
  KeloCurrencyManager* Manager() const;
};

}  // namespace KeloCasualGameKit
