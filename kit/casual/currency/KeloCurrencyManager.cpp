/*
 * Keeps each currency's amount in the key/value store and brings its bar up to date, at once or
 * through a routine. Every public operation first passes its index through Find, which logs and
 * refuses an unknown one; only then are amounts read or written. A change is stored before it is
 * shown, so the store is ahead of the bar while an animation waits or counts. Both ways of
 * consuming share Consume, and the animated ways of adding and consuming share
 * StartCurrencyAnimation. Missing scene references are reported once in Awake and skipped
 * afterwards.
 */
#include "kit/casual/currency/KeloCurrencyManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloCasualGameKit {

void KeloCurrencyManager::Awake() {
  // Set unconditionally, so the manager that wakes last is the Instance. One without settings
  // still becomes it, but Find then counts zero currencies and refuses every index.
  instance = this;
  if (!curencySettings) {
    Engine::Log::Error("KeloCurrencyManager '" + gameObject().name +
                       "' has no curencySettings: set its KeloCurrencySettings asset in the scene");
    return;
  }
  CheckReferences();
  for (size_t i = 0; i < curencySettings->Currencies.size(); ++i) UpdateCurrencyVisuals(static_cast<int>(i));
}

// Every problem is named once here, so that the operations can simply skip what is missing.
void KeloCurrencyManager::CheckReferences() {
  const std::string manager = "KeloCurrencyManager '" + gameObject().name + "'";
  const size_t count = curencySettings->Currencies.size();
  if (currencyReferences.size() < count) {
    Engine::Log::Error(manager + " has " + std::to_string(currencyReferences.size()) +
                       " currencyReferences for " + std::to_string(count) +
                       " currencies: add one per currency of the settings, in the same order");
  }
  // Stops at the shorter list: the settings may have more currencies than the scene has
  // references, which was reported just above.
  for (size_t i = 0; i < std::min(count, currencyReferences.size()); ++i) {
    const Currency& currency = curencySettings->Currencies[i];
    const CurrencyReferences& references = currencyReferences[i];
    const std::string which = "Currency " + std::to_string(i) + " '" + currency.Name + "' of " + manager;
    if (!references.Bar) {
      Engine::Log::Error(which + " has no Bar: its value is stored but not shown; set its KeloCurrencyBar");
    } else if (!references.Bar->GetIcon()) {
      Engine::Log::Error(which + "'s bar has no icon: its icons have nowhere to fly; set the bar's icon");
    }
    if (references.AnimationIconsPool.size() < static_cast<size_t>(currency.UnitsMaxCount)) {
      Engine::Log::Error(which + " has " + std::to_string(references.AnimationIconsPool.size()) +
                         " icons in its AnimationIconsPool for a UnitsMaxCount of " +
                         std::to_string(currency.UnitsMaxCount) + ": big changes fly fewer; add icons");
    }
  }
}

std::string KeloCurrencyManager::ValueKey(int currencyIndex) {
  // The key holds only the position in the settings' list: index 2 is saved as CURRENCY_2.
  // Reordering the currencies would therefore hand saved amounts to other currencies.
  return "CURRENCY_" + std::to_string(currencyIndex);
}

const Currency* KeloCurrencyManager::Find(int currencyIndex, const char* operation) {
  const size_t count = curencySettings ? curencySettings->Currencies.size() : 0;
  if (currencyIndex >= 0 && static_cast<size_t>(currencyIndex) < count) {
    // Grown here so that GetCurrencyValue can index `storedValues` right after a successful Find.
    if (storedValues.size() < count) storedValues.resize(count);
    return &curencySettings->Currencies[static_cast<size_t>(currencyIndex)];
  }
  Engine::Log::Error(std::string(operation) + " was given the currency index " +
                     std::to_string(currencyIndex) + ", but KeloCurrencyManager '" + gameObject().name +
                     "' has " + std::to_string(count) +
                     " currencies: use an index of its curencySettings; nothing is changed");
  return nullptr;
}

CurrencyReferences* KeloCurrencyManager::References(int currencyIndex) {
  const auto index = static_cast<size_t>(currencyIndex);
  // A negative index turns into a huge size_t and gives null, just as an index past a short list
  // does.
  return index < currencyReferences.size() ? &currencyReferences[index] : nullptr;
}

KeloCurrencyBar* KeloCurrencyManager::Bar(int currencyIndex) {
  CurrencyReferences* references = References(currencyIndex);
  // Null both when the currency has no references and when its bar is unset, so callers need a
  // single test.
  return references ? references->Bar.get() : nullptr;
}

int KeloCurrencyManager::GetCurrencyValue(int currencyIndex) {
  const Currency* currency = Find(currencyIndex, "GetCurrencyValue");
  if (!currency) return -1;
  // The starting value is passed as the default on each read; reading does not save it.
  return storedValues[static_cast<size_t>(currencyIndex)].GetInt(ValueKey(currencyIndex),
                                                                 currency->StartingValue);
}

// Sums that leave the range of the saved int stop at its end instead of wrapping round.
void KeloCurrencyManager::Store(int currencyIndex, long long value) {
  using Limits = std::numeric_limits<int>;
  // The sum arrives as a long long, so it can be compared with the int range before narrowing:
  // 2147483600 plus 100 is 2147483700 and is kept as 2147483647, with a warning.
  const long long kept = std::clamp<long long>(value, Limits::min(), Limits::max());
  if (kept != value) {
    Engine::Log::Warning("Currency " + std::to_string(currencyIndex) + " would hold " +
                         std::to_string(value) + ", beyond what is saved: it holds " + std::to_string(kept));
  }
  Engine::KeyValueStore::Current().SetInt(ValueKey(currencyIndex), static_cast<int>(kept));
}

void KeloCurrencyManager::SetCurrencyValue(int currencyIndex, int value, bool hidden) {
  if (!Find(currencyIndex, "SetCurrencyValue")) return;
  Store(currencyIndex, value);
  if (!hidden) UpdateCurrencyVisuals(currencyIndex);
}

void KeloCurrencyManager::AddCurrencyValue(int currencyIndex, int value, bool hidden) {
  if (!Find(currencyIndex, "AddCurrencyValue")) return;
  // One operand is widened before the addition; adding two ints could overflow before Store gets
  // to clamp the result.
  Store(currencyIndex, static_cast<long long>(GetCurrencyValue(currencyIndex)) + value);
  if (!hidden) UpdateCurrencyVisuals(currencyIndex);
}

void KeloCurrencyManager::AddCurrencyValue(int currencyIndex, int value, CurrencyAnimation animation,
                                           float startAfter, SpawnPoint currencySpawnPoint) {
  if (!Find(currencyIndex, "AddCurrencyValue")) return;
  // Stored before the delay starts, so a read during `startAfter` already gives the new amount
  // while the bar shows the old one.
  Store(currencyIndex, static_cast<long long>(GetCurrencyValue(currencyIndex)) + value);
  StartCurrencyAnimation(currencyIndex, value, animation, startAfter, std::move(currencySpawnPoint));
}

bool KeloCurrencyManager::ConsumeCurrency(int currencyIndex, int value, bool showOutOfCurrencyPopup) {
  if (!Consume(currencyIndex, value, showOutOfCurrencyPopup, "ConsumeCurrency")) return false;
  UpdateCurrencyVisuals(currencyIndex);
  return true;
}

bool KeloCurrencyManager::ConsumeCurrency(int currencyIndex, int value, CurrencyAnimation animation,
                                          bool showOutOfCurrencyPopup, float startAfter,
                                          SpawnPoint currencySpawnPoint) {
  if (!Consume(currencyIndex, value, showOutOfCurrencyPopup, "ConsumeCurrency")) return false;
  StartCurrencyAnimation(currencyIndex, value, animation, startAfter, std::move(currencySpawnPoint));
  return true;
}

bool KeloCurrencyManager::Consume(int currencyIndex, int value, bool showOutOfCurrencyPopup,
                                  const char* operation) {
  if (!Find(currencyIndex, operation)) return false;
  // Subtracting a negative amount would raise the balance, so it is refused here. Zero passes.
  if (value < 0) {
    Engine::Log::Error(std::string(operation) + " was given " + std::to_string(value) + " of currency " +
                       std::to_string(currencyIndex) +
                       ": pass the amount to take as a positive number; nothing is taken");
    return false;
  }
  const int current = GetCurrencyValue(currencyIndex);
  if (current < value) {
    if (showOutOfCurrencyPopup) ShowOutOfCurrencyPopup(currencyIndex);
    return false;
  }
  // Here 0 <= value <= current holds, so the difference can neither overflow nor fall below zero.
  Store(currencyIndex, current - value);
  return true;
}

// Only compares and takes nothing, so a payment still has to go through ConsumeCurrency and heed
// its result.
bool KeloCurrencyManager::CanPayCoins(int currencyIndex, int value, bool showOutOfCurrencyPopup) {
  if (!Find(currencyIndex, "CanPayCoins")) return false;
  if (GetCurrencyValue(currencyIndex) >= value) return true;
  if (showOutOfCurrencyPopup) ShowOutOfCurrencyPopup(currencyIndex);
  return false;
}

void KeloCurrencyManager::UpdateCurrencyVisuals(int currencyIndex) {
  if (!Find(currencyIndex, "UpdateCurrencyVisuals")) return;
  // Reads the store rather than taking a number from the caller, so the bar gets the clamped
  // amount.
  if (KeloCurrencyBar* bar = Bar(currencyIndex)) bar->SetNumber(GetCurrencyValue(currencyIndex));
}

void KeloCurrencyManager::ShowOutOfCurrencyPopup(int currencyIndex) {
  if (!Find(currencyIndex, "ShowOutOfCurrencyPopup")) return;
  CurrencyReferences* references = References(currencyIndex);
  // Without a group the refusal is shown nowhere, and the caller learns of it only from the
  // returned false.
  if (references && references->OutOfCurrencyUIEGOverride)
    references->OutOfCurrencyUIEGOverride->SetVisibility(true);
}

void KeloCurrencyManager::StartCurrencyAnimation(int currencyIndex, int value, CurrencyAnimation animation,
                                                 float startAfter, SpawnPoint start) {
  // An inactive manager runs no routine: the bar catches up at once rather than never.
  if (!isActiveAndEnabled()) return UpdateCurrencyVisuals(currencyIndex);
  // The handle is not kept, so the routines of quick successive changes overlap; on the bar, each
  // new count stops the one before.
  StartRoutine(CurrencyAnimationRoutine(currencyIndex, value, animation, startAfter, std::move(start)));
}

Engine::Routine KeloCurrencyManager::CurrencyAnimationRoutine(int currencyIndex, int value,
                                                              CurrencyAnimation animation, float startAfter,
                                                              SpawnPoint start) {
  co_await KeloUtilities::Yielders::GetWaitForSeconds(startAfter);
  // Looked up after the wait, since the bar may have gone in the meantime.
  KeloCurrencyBar* bar = Bar(currencyIndex);
  if (!bar) co_return;  // reported on creation
  if (animation == CurrencyAnimation::FeedCurrencyUnits) {
    // None and Custom match neither branch and leave the bar as it was.
    FeedCurrencyUnits(currencyIndex, value, start);
  } else if (animation == CurrencyAnimation::NumberIncrease) {
    // The amount is read after the wait, so changes stored during it are counted in as well.
    bar->SetNumber(GetCurrencyValue(currencyIndex), true, 0, 1);
  }
}

// The number counts from the first icon's arrival; icon k leaves k intervals after the first.
void KeloCurrencyManager::FeedCurrencyUnits(int currencyIndex, int value, const SpawnPoint& start) {
  const Currency& currency = curencySettings->Currencies[static_cast<size_t>(currencyIndex)];
  // The calling routine has just checked the bar, which also means that References is not null
  // further down.
  KeloCurrencyBar& bar = *Bar(currencyIndex);
  // Rounded up and limited by the currency: with a unit value of 10, a change of 25 flies 3 icons.
  const int count = currency.UnitCount(value);
  const float travel = currency.UnitTravelDuration, between = currency.DurationBetweenUnits;
  // With a travel of 0.5 s, an interval of 0.2 s and 10 icons, the count waits 0.7 s and runs for
  // 2.5 s, while the last icon leaves at 1.8 s. It is started before the icon checks below, so a
  // bar without an icon still counts.
  bar.SetNumber(GetCurrencyValue(currencyIndex), true, travel + between,
                travel + between * static_cast<float>(count));
  UiElement* icon = bar.GetIcon();
  const auto* target = icon ? icon->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!target) return;  // reported on creation
  // Measured once for the whole change, so all its icons get the same end point.
  const Engine::vec2 end = target->PivotScreenPosition();
  const auto& pool = References(currencyIndex)->AnimationIconsPool;
  // A short pool flies fewer icons, but the number's count keeps the length computed for the full
  // `count`.
  for (size_t k = 0; k < std::min(static_cast<size_t>(count), pool.size()); ++k) {
    // An unset slot is skipped and its turn stays empty, because the delay depends on k: icon 3
    // leaves after 0.6 s at an interval of 0.2 s, whether or not icon 2 exists.
    if (pool[k]) pool[k]->GoTo(start, end, between * static_cast<float>(k), travel);
  }
}

}  // namespace KeloCasualGameKit
