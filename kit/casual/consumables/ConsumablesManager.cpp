/*
 * Finds a consumable by id, changes its stored amount and then lets the bar follow, at once or
 * through the animator. Each change runs in the same order: look up and check the number, write
 * the store, show, raise the event. Awake must have registered the records first, because lookups
 * go through the id dictionary it fills. Errors are logged where they are found, and the operation
 * then returns with nothing stored.
 */
#include "kit/casual/consumables/ConsumablesManager.h"

#include <cmath>

#include "engine/core/Log.h"

namespace KeloCasualGameKit {

// A store that finds another Instance already set registers nothing, so every lookup by id on it
// ends in the unknown id error.
void ConsumablesManager::Awake() {
  if (instance) return;
  instance = this;
  for (Consumable& consumable : consumables) Register(consumable);
}

void ConsumablesManager::Register(Consumable& consumable) {
  if (!consumable.Data) {
    Engine::Log::Error("ConsumablesManager '" + gameObject().name +
                       "' has a consumable without Data: give each record its ConsumableData asset");
    return;
  }
  // The subtraction gives the record's index, so `consumable` must be an element of `consumables`.
  // On a duplicate id, emplace keeps the earlier entry, and the second record gets neither a pool
  // nor an animator set up.
  if (!consumablesDict.emplace(consumable.Data->ID, &consumable - consumables.data()).second) {
    Engine::Log::Error("ConsumablesManager '" + gameObject().name + "' lists the consumable id " +
                       consumable.Data->ID + " twice: ids must be unique; the first record is used");
    return;
  }
  if (!consumable.Bar) {
    Engine::Log::Error("The consumable " + consumable.Data->ID + " of ConsumablesManager '" +
                       gameObject().name +
                       "' has no Bar: its amount is stored but not shown; set the record's ConsumableBar");
  }
  consumable.AnimationUnitsPool.Initialize();
  consumable.Animator->Initialize(this, KeloUtilities::SFXPlayer::Instance.get());
  ShowAmount(consumable, consumable.Units(), false);
}

void ConsumablesManager::Start() {
  if (instance != this) return;
  // Again once every object is awake, so that a sound player woken after the store is found.
  for (auto& [id, index] : consumablesDict)
    consumables[index].Animator->Initialize(this, KeloUtilities::SFXPlayer::Instance.get());
}

float ConsumablesManager::GetConsumableUnits(const std::string& consumableID) {
  const Consumable* consumable = Find(consumableID);
  return consumable ? consumable->Units() : -1;
}

void ConsumablesManager::AddUnits(const std::string& consumableID, float units,
                                  const ConsumableIncreaseAnimationData* animation, bool disableAnimation,
                                  bool hidden) {
  Consumable* consumable = FindForChange(consumableID, units, "AddUnits");
  if (!consumable) return;
  const float total = consumable->Units() + units;
  float stored = total;
  if (consumable->Data->IsCapped && total > consumable->Data->MaximumAmount) {
    // Cuts the gain to what fits, so the animation counts only what was stored: with 90 held, a
    // cap of 100 and 30 added, total is 120, units drops to 10 and stored is 100.
    units -= total - consumable->Data->MaximumAmount;
    stored = consumable->Data->MaximumAmount;
  }
  // Written before anything is shown, because the gain animation counts the bar up to the stored
  // amount.
  consumable->SetUnits(stored);
  if (!hidden && disableAnimation) {
    ShowAmount(*consumable, stored, false);
  } else if (!hidden) {
    consumable->Animator->PlayIncrease(animation ? *animation : consumable->DefaultIncreaseAnimationData,
                                       *consumable, units, consumable->ReusePreviousUnits);
  }
  // Raised as soon as the amount is stored, even for a hidden gain; the icons may still be flying
  // when listeners hear it.
  OnConsumableUnitsChanged.Invoke(consumableID);
}

bool ConsumablesManager::DeductUnits(const std::string& consumableID, float units, bool displayOutOfUnitsUIEG,
                                     bool hidden) {
  Consumable* consumable = FindForChange(consumableID, units, "DeductUnits");
  if (!consumable) return false;
  const float rest = consumable->Units() - units;
  // With 50 held, taking 50 leaves 0 and succeeds, while taking 51 gives -1 and is refused before
  // anything is written.
  if (rest < 0) {
    if (displayOutOfUnitsUIEG) ShowOutOfUnits(*consumable);
    return false;
  }
  consumable->SetUnits(rest);
  ShowAmount(*consumable, rest, hidden);
  OnConsumableUnitsChanged.Invoke(consumableID);
  return true;
}

void ConsumablesManager::SetConsumableUnits(const std::string& consumableID, float units, bool hidden) {
  Consumable* consumable = FindForChange(consumableID, units, "SetConsumableUnits");
  if (!consumable) return;
  consumable->SetUnits(units);
  ShowAmount(*consumable, units, hidden);
  OnConsumableUnitsChanged.Invoke(consumableID);
}

Consumable* ConsumablesManager::Find(const std::string& consumableID) {
  const auto found = consumablesDict.find(consumableID);
  // Points into the vector, so use it at once: adding or removing records can leave the pointer
  // dangling.
  if (found != consumablesDict.end()) return &consumables[found->second];
  Engine::Log::Error("There's no consumable with the given id (" + consumableID + ")");
  return nullptr;
}

Consumable* ConsumablesManager::FindForChange(const std::string& consumableID, float units,
                                              const char* operation) {
  Consumable* consumable = Find(consumableID);
  // A NaN has to stop here: every comparison with it is false, so it would pass both the cap test
  // and the `rest < 0` test and be stored.
  if (consumable && !std::isfinite(units)) {
    Engine::Log::Error(std::string(operation) + " was given " + std::to_string(units) + " units of " +
                       consumableID + ": pass a finite number; the amount is left unchanged");
    return nullptr;
  }
  return consumable;
}

void ConsumablesManager::ShowAmount(Consumable& consumable, float amount, bool hidden) {
  if (hidden) return;
  // A missing bar is skipped without a message, since Register has already reported it.
  if (ConsumableBar* bar = consumable.Bar.get()) bar->SetAmount(amount);
}

void ConsumablesManager::ShowOutOfUnits(const Consumable& consumable) {
  // The record's own group wins over the store's default.
  UiElementGroup* group = consumable.OutOfUnitsUIEGOverride ? consumable.OutOfUnitsUIEGOverride.get()
                                                            : defaultOutOfUnitsUIEG.get();
  if (group) {
    group->SetVisibility(true);
  } else {
    Engine::Log::Error("ConsumablesManager '" + gameObject().name + "' has no out-of-units group for " +
                       consumable.Data->ID + ": set defaultOutOfUnitsUIEG or the record's override");
  }
}

}  // namespace KeloCasualGameKit
