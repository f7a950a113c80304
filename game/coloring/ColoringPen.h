// The pen of the colouring section: it wears its skin through the skinner on the same object, shows
// the ink colour in the first material of the skin's renderer, changes colour with a short animation,
// and runs at most one movement at a time (a new one replaces the old). The section moves it and sets
// its colour; the pen never moves by itself. The colour change plays the "ColorChange" clip of the
// animation player on the same object and bursts particles of the old colour at the switch.
#pragma once

#include <functional>

#include "engine/animation/Animation.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/PenSkin.h"

class ColoringPen : public Engine::ComponentOf<ColoringPen> {
 public:
  static constexpr const char* kColorChangeClip = "ColorChange";
  static constexpr int kBurstParticles = 10;

  float colorChangeTimeInAnimation = 0.5f;            // fraction of the change at which the colour switches
  Engine::Ref<Engine::ParticleSystem> colorChangePS;  // bursts in the old colour at the switch
  // Seconds of the colour change: the "ColorChange" clip's length, this when the pen has no such clip.
  float changeColorAnimDuration = 0.6f;

  // Stops a running colour change; with animation switches at colorChangeTimeInAnimation and calls
  // onColorChanged 0.2 of the change later; without, switches and calls back at once.
  void SetColor(const Engine::Color& color, bool withAnimation = false,
                std::function<void()> onColorChanged = {});
  Engine::Color CurrentColor() const;
  // Replaces the running movement (if any) with `movement`, run on the pen.
  void StartMovementRoutine(Engine::Routine movement);
  void StopMovementRoutine();
  Engine::vec3 StartPosition() const { return startPos; }
  Engine::quat StartRotation() const { return startRot; }
  // Takes the renderer of the skinner's new skin; the colour is not carried over.
  void OnSkinChanged();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  Engine::Routine ChangeColor(Engine::Color color, std::function<void()> onColorChanged);
  void ApplyColor(const Engine::Color& color);
  void PlayClip();
  void Burst();

  Engine::Ref<ObjectSkinner> mySkinner;
  Engine::Ref<Engine::Animation> myAnim;
  Engine::Ref<PenSkin> curSkin;
  Engine::Ref<Engine::MeshRenderer> curMeshRenderer;
  Engine::vec3 startPos{0};
  Engine::quat startRot{1, 0, 0, 0};
  Engine::RoutineHandle movementEnum;
  Engine::RoutineHandle changingColorEnum;
  bool listening = false;
};
