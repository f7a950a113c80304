// One room upgrade: an object of the room, inactive in the scene until it is bought, whose parts grow
// in with an elastic overshoot while its particles play, and the camera view that frames it. Owned by
// its root object; it is only ever activated, never deactivated, and it decides nothing about prices
// or order (UpgradesManager does).
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/camera/KeloCameraView.h"

class Upgrade : public Engine::ComponentOf<Upgrade> {
 public:
  static constexpr float kElasticMagnitude = 0.4f;  // of the grow-in's EaseOutElastic

  std::vector<Engine::Ref<Engine::GameObject>> parts;  // the pieces that grow in, each about its own pivot
  std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;  // played as it shows
  Engine::Ref<KeloUtilities::KeloCameraView> camView;                // frames this upgrade
  float showDuration = 1.5f;                                         // seconds of the grow-in

  KeloUtilities::KeloCameraView* GetCamView() const { return camView.get(); }
  // Activates the upgrade: `immediate` puts it at its rest size at once and calls `onFinishedShowing`
  // (if any) straight away; otherwise the parts grow from nothing over showDuration of game time and
  // `onFinishedShowing` follows the last frame.
  void Show(bool immediate, std::function<void()> onFinishedShowing = {});
  bool IsShowing() const { return showingEnum.IsRunning(); }  // the grow-in runs

 private:
  void StartShowing(std::function<void()> onFinishedShowing);
  void ScaleParts(float grown);

  std::vector<Engine::vec3> restScales;  // one per part, taken as the grow-in starts
  Engine::RoutineHandle showingEnum;
};
