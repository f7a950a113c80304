// The gain animation of one consumable: a burst of icons that pop up, fly to the bar and vanish, a
// pulse of the bar's icon and label while they arrive, and the bar's count up to the stored amount.
// Owned by the consumable's animator; it only ever catches the bar up with the store, never writes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kit/casual/consumables/ConsumableAnimation.h"
#include "kit/casual/consumables/ConsumableIncreaseAnimationData.h"

namespace KeloCasualGameKit {

class ConsumableIncreaseAnimation : public ConsumableAnimation {
 public:
  // Starts the gain of `addedUnits` on the player; taken-over icons are reused before new ones.
  void Play(const ConsumableIncreaseAnimationData& data, Consumable& consumable, float addedUnits,
            std::vector<Engine::RectTransform*> alreadyHeldVisualUnits = {});
  // Called by an icon the moment it reaches the bar.
  void UnitHitBar() { unitJustHitBar = true; }
  // The burst's radius in screen pixels; the canvas's size is measured on the first call only.
  float GetShowingUnitsRadius(const ConsumableIncreaseAnimationData& data, bool forceRefresh = false);

  // The icons a gain of `addedUnits` shows: 10 per 100 units by default, within the data's limits.
  static int VisualUnitCount(const ConsumableIncreaseAnimationData& data, float addedUnits);

  // When the first of `count` icons reaches the bar (delay) and how long until the last one does (spread),
  // in seconds after the icons start.
  struct ArrivalTimes {
    float delay = 0;
    float spread = 0;
  };
  static ArrivalTimes GetArrivalTimes(const ConsumableIncreaseAnimationData& data, int count);
  // Seconds icon `index` of `count` waits between its pop-up and its departure.
  static float GetHideDelay(const ConsumableIncreaseAnimationData& data, int index, int count);

 private:
  using DataPtr = std::shared_ptr<const ConsumableIncreaseAnimationData>;
  using Units = std::vector<Engine::RectTransform*>;

  Engine::Routine Playing(DataPtr data, Consumable* consumable, float addedUnits, Units alreadyHeld);
  // How one icon takes part in the gain's sounds: its own (every few icons), the group's (the first).
  struct UnitSounds {
    bool own = false;
    int groupPosition = -1;  // 0 the first icon, 1 the last, -1 the others; only 0 plays the group's
  };
  Engine::Routine UnitRoutine(Engine::Ref<Engine::RectTransform> unit, DataPtr data, UnitSounds sounds,
                              float spawnDelay, float hideDelay, std::optional<Engine::vec2> target);
  void PlaySounds(const KeloUtilities::SFXAudioClip& own, const KeloUtilities::SFXAudioClip& group,
                  UnitSounds sounds);
  void PlaySound(const KeloUtilities::SFXAudioClip& sound);
  Engine::Routine PulseRoutine(Consumable* consumable, DataPtr data, int units);
  Engine::Routine BarCountRoutine(Consumable* consumable, float delay, float duration,
                                  std::shared_ptr<Engine::RoutineHandle> self);

  Units GatherUnits(Consumable& consumable, int count, Units alreadyHeld);
  void PlaceInBurst(const ConsumableIncreaseAnimationData& data, const Units& units);
  void StartUnitRoutines(const DataPtr& data, const Units& units, int count,
                         std::optional<Engine::vec2> target);
  void StartBarRoutines(const DataPtr& data, Consumable* consumable, int count, ArrivalTimes arrival);
  void ReleaseUnits(Consumable& consumable, const Units& units);

  bool unitJustHitBar = false;
  float cachedShowingUnitRadius = -1;
  float cachedShowingUnitRadiusPercentage = -1;
  float cachedShowingUnitRadiusDimension = -1;
};

}  // namespace KeloCasualGameKit
