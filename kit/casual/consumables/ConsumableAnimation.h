// The state shared by the routines of one consumable's animator: who runs them, which icons they hold,
// which routines run, and the bar's state before a pulse. Owned by the animator; its routines run on
// the consumables store's component and are only ever stopped through the handles kept here.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "kit/utilities/sound/SFXPlayer.h"

namespace KeloCasualGameKit {

class Consumable;

class ConsumableAnimation {
 public:
  ConsumableAnimation() = default;
  ConsumableAnimation(const ConsumableAnimation&) = delete;
  ConsumableAnimation& operator=(const ConsumableAnimation&) = delete;
  virtual ~ConsumableAnimation() = default;

  // `player` runs every routine (the consumables store); `sfxPlayer` plays the gains' sounds.
  void Initialize(Engine::Component* player, KeloUtilities::SFXPlayer* sfxPlayer);
  // Hands the icons of the running gains over to the caller and stops counting them as playing.
  std::vector<Engine::RectTransform*> GetAndClearHeldVisualUnits();
  // True from the start of a gain until the latest gain's icons have all arrived.
  bool IsUnitAnimationPlaying() const { return isUnitAnimationPlaying; }
  // The stop operations do nothing before Initialize or once the player is gone.
  void StopMainRoutine();
  void StopUnitAnimations();
  // Stops the pulses and gives the bar's label and icon back their colour and scale.
  void StopBarAnimationAndResetIt();

 protected:
  Engine::Ref<Engine::Component> player;
  Engine::Ref<KeloUtilities::SFXPlayer> sfxPlayer;
  bool isUnitAnimationPlaying = false;
  bool isBarPulseAnimationPlaying = false;
  bool isBarCountAnimationPlaying = false;
  std::vector<Engine::RectTransform*> heldVisualUnits;
  Consumable* lastConsumable = nullptr;
  Engine::RoutineHandle playingEnum;
  std::vector<Engine::RoutineHandle> runningUnitRoutines;
  std::vector<Engine::RoutineHandle> runningBarRoutines;
  Engine::RoutineHandle runningBarIncrementRoutine;
  // Filled once the counting routine has been started: it may begin counting before StartRoutine returns.
  std::shared_ptr<Engine::RoutineHandle> lastBarIncrementRoutine;
  Engine::Ref<Engine::RectTransform> canvasRT;
  int animationsPlayed = 0;
  Engine::Color barTXTOriginalColor;

  // Starts `routine` on the player and keeps its handle in `running`, dropping handles that ended.
  void StartTracked(Engine::Routine routine, std::vector<Engine::RoutineHandle>& running);

 private:
  void StopAll(std::vector<Engine::RoutineHandle>& running);
};

}  // namespace KeloCasualGameKit
