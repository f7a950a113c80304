/*
 * Starts, tracks and stops the routines behind a consumable's animation, and puts its bar back to
 * rest. Started routines are kept as handles in lists, and stopping a list also empties it.
 * Initialize must come first, because StartTracked uses the player without checking it.
 */
#include "kit/casual/consumables/ConsumableAnimation.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "kit/casual/consumables/Consumable.h"

namespace KeloCasualGameKit {

void ConsumableAnimation::Initialize(Engine::Component* newPlayer, KeloUtilities::SFXPlayer* newSfxPlayer) {
  player = newPlayer;
  sfxPlayer = newSfxPlayer;
}

std::vector<Engine::RectTransform*> ConsumableAnimation::GetAndClearHeldVisualUnits() {
  std::vector<Engine::RectTransform*> units = std::move(heldVisualUnits);
  // A moved-from vector has no guaranteed contents, so it is cleared explicitly.
  heldVisualUnits.clear();
  isUnitAnimationPlaying = false;
  return units;
}

void ConsumableAnimation::StopMainRoutine() {
  if (player) player->StopRoutine(playingEnum);
}

void ConsumableAnimation::StopUnitAnimations() {
  if (player) StopAll(runningUnitRoutines);
}

void ConsumableAnimation::StopBarAnimationAndResetIt() {
  if (!player) return;
  // A stopped routine never reaches the line that lowers its own flag, so the flag is lowered
  // here.
  isBarPulseAnimationPlaying = false;
  StopAll(runningBarRoutines);
  if (!lastConsumable || !lastConsumable->Bar) return;
  if (Engine::Text* label = lastConsumable->Bar->AmountTXT()) label->color = barTXTOriginalColor;
  if (Engine::RectTransform* icon = lastConsumable->Bar->IconRectTransform()) {
    icon->transform().localScale = Engine::vec3(1);
  }
}

void ConsumableAnimation::StartTracked(Engine::Routine routine, std::vector<Engine::RoutineHandle>& running) {
  // Ended handles are dropped at each start, which keeps the list from growing with every gain.
  std::erase_if(running, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
  running.push_back(player->StartRoutine(std::move(routine)));
}

void ConsumableAnimation::StopAll(std::vector<Engine::RoutineHandle>& running) {
  for (const Engine::RoutineHandle& handle : running) player->StopRoutine(handle);
  running.clear();
}

}  // namespace KeloCasualGameKit
