/*
 * Forwards button presses to the currency manager, which does the checking, storing and showing.
 * Each action looks the manager up afresh and does nothing without one.
 */
#include "kit/casual/currency/KeloCManagerDemo.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "kit/casual/currency/KeloCurrencyManager.h"

namespace KeloCasualGameKit {

KeloCurrencyManager* KeloCManagerDemo::Manager() const {
  KeloCurrencyManager* manager = KeloCurrencyManager::Instance();
  if (!manager) Engine::Log::Error("KeloCManagerDemo needs a KeloCurrencyManager in the scene");
  return manager;
}

void KeloCManagerDemo::AddCurrencyInstantly(int currencyIndex) {
  KeloCurrencyManager* manager = Manager();
  if (!manager) return;
  const int value = manager->GetCurrencyValue(currencyIndex);
  // An unknown index reads as -1; without this test the demo would go on to set 99 and log a
  // second error.
  if (value >= 0) manager->SetCurrencyValue(currencyIndex, value + kStep);
}

void KeloCManagerDemo::AddCurrencyWithAnimation(int currencyIndex) {
  KeloCurrencyManager* manager = Manager();
  if (!manager) return;
  // A negative index becomes a huge size_t and fails the size test, so no button is read and the
  // manager reports the index.
  const auto button = static_cast<size_t>(currencyIndex);
  Engine::Ref<Engine::RectTransform> from = button < addBTNs.size() ? addBTNs[button] : nullptr;
  manager->AddCurrencyValue(currencyIndex, kStep, CurrencyAnimation::FeedCurrencyUnits, 0, from);
}

void KeloCManagerDemo::ConsumeCurrencyInstantly(int currencyIndex) {
  // The bool as third argument picks the overload that updates the bar at once.
  if (KeloCurrencyManager* manager = Manager()) manager->ConsumeCurrency(currencyIndex, kStep, true);
}

void KeloCManagerDemo::ConsumeCurrencyWithAnimation(int currencyIndex) {
  KeloCurrencyManager* manager = Manager();
  if (!manager) return;
  // NumberIncrease flies no icons, so the start point has no effect here.
  manager->ConsumeCurrency(currencyIndex, kStep, CurrencyAnimation::NumberIncrease, true, 0,
                           gameObject().GetComponent<Engine::RectTransform>());
}

}  // namespace KeloCasualGameKit
