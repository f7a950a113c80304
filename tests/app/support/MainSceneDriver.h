// Plays the main scene's first level up to the sticking section for the app's tests: builds the scene
// with a publisher kit that answers at once, finishes the peel as a finger would leave it, and waits
// for the sticker to land on the wall; then taps, holds and drags with real pointer events. Frames
// are run through the test's own stepping, headless or in a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Scene.h"
#include "game/coloring/ColoringSection.h"
#include "game/flow/GameManager.h"
#include "game/sticking/StickingSection.h"

namespace Engine::Testing {

class MainSceneDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  using RunFrames = std::function<void(float seconds)>;  // runs frames of kFrame for `seconds`
  // The sticking controls that act while held, as the scene lays them out.
  static inline const std::vector<std::string> kHoldControls = {"RotateLeftBTN", "RotateRightBTN", "LeftBTN",
                                                                "RightBTN",      "UpBTN",          "DownBTN"};

  MainSceneDriver(Scene& scene, RunFrames run) : scene_(scene), run_(std::move(run)) {}

  // The main scene as the game builds it, with the kit initialised and consent known at once.
  static void Build(Scene& scene);
  // Waits for level 0 to start, peels its sticker off and waits until it is on the wall, draggable.
  void PeelAndLand();
  // Goes on from PeelAndLand: a drag, the next button, and the colouring section once its camera
  // has framed the sticker.
  void StickAndFrame();
  ColoringSection& colouring() const;

  GameManager& game() const { return *GameManager::Instance(); }
  StickingSection& sticking() const;
  GameObject& sticker() const;
  // A sticking control ("NextBTN", "RotateLeftBTN", ...) or a path below one ("NextBTN/Face").
  GameObject& Control(const std::string& name) const;
  // The centre, in pixels, of a sticking control.
  vec2 ControlCentre(const std::string& name) const;

  void Tap(vec2 at);
  void Hold(vec2 at, float seconds);
  // A drag from `from` to `to` in `frames` even steps, then a release.
  void Drag(vec2 from, vec2 to, int frames = 10);

 private:
  Scene& scene_;
  RunFrames run_;
};

}  // namespace Engine::Testing
