// The scene's store of consumables (the game has one, "coins"): amounts kept in the key/value store,
// shown on each consumable's bar, gains animated by the consumable's animator, and one event for every
// change. The first store created is the Instance; the store never caches amounts and never writes
// one on a refused deduction.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/casual/consumables/Consumable.h"
#include "platform/UiElementGroup.h"

namespace KeloCasualGameKit {

class ConsumablesManager : public Engine::ComponentOf<ConsumablesManager> {
 public:
  using Consumable = KeloCasualGameKit::Consumable;
  using RectTransformPool = KeloCasualGameKit::RectTransformPool;

  static ConsumablesManager* Instance() { return instance.get(); }

  std::vector<Consumable> consumables;                // set in the scene; ids unique
  Engine::Ref<UiElementGroup> defaultOutOfUnitsUIEG;  // shown on a refused deduction that asks for it
  // Raised with the consumable's id after every successful add, deduct and set, never on a refusal.
  Engine::StringEvent OnConsumableUnitsChanged;

  // The stored amount; -1 for an id that is not registered.
  float GetConsumableUnits(const std::string& consumableID);
  // Adds `units`, clamped by the cap, and shows the gain with `animation` (none: the record's default);
  // `disableAnimation` sets the bar at once, `hidden` leaves the bar alone.
  void AddUnits(const std::string& consumableID, float units,
                const ConsumableIncreaseAnimationData* animation = nullptr, bool disableAnimation = false,
                bool hidden = false);
  // Removes `units` if the amount suffices (exactly zero left succeeds); false and nothing stored when it
  // does not, then showing the out-of-units group if `displayOutOfUnitsUIEG`.
  bool DeductUnits(const std::string& consumableID, float units, bool displayOutOfUnitsUIEG,
                   bool hidden = false);
  // Replaces the amount, ignoring the cap.
  void SetConsumableUnits(const std::string& consumableID, float units, bool hidden);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Register(Consumable& consumable);
  // The record of `consumableID`, or none after logging the error.
  Consumable* Find(const std::string& consumableID);
  // As Find, and none after an error when `units` is not a finite number.
  Consumable* FindForChange(const std::string& consumableID, float units, const char* operation);
  void ShowAmount(Consumable& consumable, float amount, bool hidden);
  void ShowOutOfUnits(const Consumable& consumable);

  static inline Engine::Ref<ConsumablesManager> instance;

  std::map<std::string, size_t> consumablesDict;  // id to index in `consumables`
};

}  // namespace KeloCasualGameKit
