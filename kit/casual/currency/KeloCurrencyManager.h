// The scene's store of whole-number currencies, addressed by their index in a settings asset: each
// value kept in the key/value store under "CURRENCY_" + index, shown on its bar, with changes shown at
// once, by counting, or by icons that fly to the bar. The latest manager created is the Instance. It
// never caches a value and never writes one on a refused payment.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kit/casual/StoredAmount.h"
#include "kit/casual/currency/Currency.h"
#include "kit/casual/currency/CurrencyAnimation.h"
#include "kit/casual/currency/CurrencyReferences.h"
#include "kit/casual/currency/KeloCurrencySettings.h"

namespace KeloCasualGameKit {

class KeloCurrencyManager : public Engine::ComponentOf<KeloCurrencyManager> {
 public:
  using Currency = KeloCasualGameKit::Currency;
  using CurrencyReferences = KeloCasualGameKit::CurrencyReferences;
  using CurrencyAnimation = KeloCasualGameKit::CurrencyAnimation;
  using SpawnPoint = Engine::Ref<Engine::RectTransform>;

  static KeloCurrencyManager* Instance() { return instance.get(); }

  std::shared_ptr<const KeloCurrencySettings> curencySettings;
  std::vector<CurrencyReferences> currencyReferences;  // one per currency of the settings, same index

  // The stored value; -1 for an index the settings do not have.
  int GetCurrencyValue(int currencyIndex);
  // Stores `value`; unless `hidden`, the bar shows it at once.
  void SetCurrencyValue(int currencyIndex, int value, bool hidden = false);
  void AddCurrencyValue(int currencyIndex, int value, bool hidden = false);
  // Stores the sum at once and shows the change with `animation` after `startAfter` seconds; flying
  // icons start at `currencySpawnPoint`'s pivot (the screen's origin when none).
  void AddCurrencyValue(int currencyIndex, int value, CurrencyAnimation animation, float startAfter = 0,
                        SpawnPoint currencySpawnPoint = {});
  // Takes `value` when it is held (leaving exactly 0 succeeds) and shows it at once; false, nothing
  // stored and the out-of-currency group shown if asked, when it is not. A negative value is refused.
  bool ConsumeCurrency(int currencyIndex, int value, bool showOutOfCurrencyPopup = true);
  // The same, showing the change with `animation` as AddCurrencyValue does.
  bool ConsumeCurrency(int currencyIndex, int value, CurrencyAnimation animation,
                       bool showOutOfCurrencyPopup = true, float startAfter = 0,
                       SpawnPoint currencySpawnPoint = {});
  // Whether `value` is held; the out-of-currency group is shown when it is not and `show` asks.
  bool CanPayCoins(int currencyIndex, int value, bool showOutOfCurrencyPopup = false);
  // The bar shows the stored value at once.
  void UpdateCurrencyVisuals(int currencyIndex);
  // Shows the currency's out-of-currency group, when it has one.
  void ShowOutOfCurrencyPopup(int currencyIndex);

  // "CURRENCY_3" for index 3.
  static std::string ValueKey(int currencyIndex);

 protected:
  void Awake() override;

 private:
  // The currency at `currencyIndex`, or none after logging which list lacks it.
  const Currency* Find(int currencyIndex, const char* operation);
  CurrencyReferences* References(int currencyIndex);
  KeloCurrencyBar* Bar(int currencyIndex);
  void Store(int currencyIndex, long long value);
  bool Consume(int currencyIndex, int value, bool showOutOfCurrencyPopup, const char* operation);
  void CheckReferences();
  void StartCurrencyAnimation(int currencyIndex, int value, CurrencyAnimation animation, float startAfter,
                              SpawnPoint start);
  Engine::Routine CurrencyAnimationRoutine(int currencyIndex, int value, CurrencyAnimation animation,
                                           float startAfter, SpawnPoint start);
  void FeedCurrencyUnits(int currencyIndex, int value, const SpawnPoint& start);

  static inline Engine::Ref<KeloCurrencyManager> instance;

  std::vector<StoredAmount> storedValues;  // one per currency, so that damage is reported per key
};

}  // namespace KeloCasualGameKit
