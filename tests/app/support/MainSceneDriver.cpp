/*
 * Steers the scene through its first level by mixing direct calls with queued pointer events. The
 * peel is set and its section finished by call, while the sticking goes through Drag and Tap at
 * screen positions. Each stage waits by running frames through the caller's function, then asserts
 * the state that the next one relies on. The main scene must be built first, because the accessors
 * dereference the game manager and the objects they look up.
 */
#include "tests/app/support/MainSceneDriver.h"

#include <gtest/gtest.h>

#include "app/MainScene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/peeling/StickerPeeling.h"

namespace Engine::Testing {

namespace {

constexpr float kFinishedPeel = 1.3f;
constexpr float kLiftAndFlightSeconds = 3.2f;  // the lift to the camera, then the flight to the wall
constexpr float kFramingSeconds = 2.5f;        // the colouring camera's move to the sticker, and a rest

}  // namespace

void MainSceneDriver::Build(Scene& scene) {
  LocalPublisherKitSettings kit;
  kit.initializeDelay = 0;
  kit.consentDelay = 0;
  EXPECT_TRUE(BuildMainScene(scene, kit));
}

void MainSceneDriver::PeelAndLand() {
  // Gives the level up to 120 frames, two seconds, to start. The manager is tested first because
  // game() dereferences it.
  for (int frame = 0; frame < 120 && !(GameManager::Instance() && game().CurrentSticker()); ++frame) {
    run_(kFrame);
  }
  ASSERT_NE(GameManager::Instance(), nullptr);
  ASSERT_NE(game().CurrentSticker(), nullptr) << "level 0 never started";
  auto* peeling = game().CurrentSticker()->GetComponent<StickerPeeling>();
  ASSERT_NE(peeling, nullptr);
  peeling->SetPeelValue(kFinishedPeel);
  LevelSection* section = game().levelManager->sections.front().get();
  ASSERT_TRUE(section->IsActive()) << "the level starts with the peel";
  section->FinishSection();
  run_(kLiftAndFlightSeconds);
  ASSERT_TRUE(sticking().IsActive());
  ASSERT_EQ(sticker().transform().parent(), &game().GetCurrentChapterStickingSurface()->transform())
      << "the sticker has not landed on the wall";
}

void MainSceneDriver::StickAndFrame() {
  PeelAndLand();
  // A failed ASSERT inside PeelAndLand returns from that method alone, so the failure has to be
  // looked for here to stop this one too.
  if (::testing::Test::HasFatalFailure()) return;
  // On a 540×960 screen this is (270, 528), and the drag ends at (300, 528).
  const vec2 wall = vec2(Screen::width(), Screen::height()) * vec2(0.5f, 0.55f);
  Drag(wall, wall + vec2(30, 0));
  run_(1.2f);  // the next button comes in
  Tap(ControlCentre("NextBTN"));
  run_(kFramingSeconds);
  ASSERT_TRUE(colouring().IsActive()) << "the colouring section follows the sticking";
}

ColoringSection& MainSceneDriver::colouring() const {
  return *scene_.Find("ColoringSection")->GetComponent<ColoringSection>();
}

StickingSection& MainSceneDriver::sticking() const {
  return *scene_.Find("StickingSection")->GetComponent<StickingSection>();
}

GameObject& MainSceneDriver::sticker() const {
  return *game().CurrentSticker();
}

GameObject& MainSceneDriver::Control(const std::string& name) const {
  return *scene_.Find("StickingControls/StickingControlsRoot/" + name);
}

vec2 MainSceneDriver::ControlCentre(const std::string& name) const {
  return Control(name).GetComponent<RectTransform>()->screenRect().center();
}

void MainSceneDriver::Tap(vec2 at) {
  Hold(at, kFrame);
}

void MainSceneDriver::Hold(vec2 at, float seconds) {
  // Frames run between the press and the release, so the two never fall in the same frame; Tap
  // holds for just one.
  Input::QueueEvent({PointerAction::Press, at});
  run_(seconds);
  Input::QueueEvent({PointerAction::Release, at});
  run_(kFrame);
}

void MainSceneDriver::Drag(vec2 from, vec2 to, int frames) {
  Input::QueueEvent({PointerAction::Press, from});
  run_(kFrame);
  for (int i = 1; i <= frames; ++i) {
    // With 10 frames the first move covers a tenth of the way and the last reaches `to`. The cast
    // keeps the division from truncating to 0.
    Input::QueueEvent({PointerAction::Move, from + (to - from) * (static_cast<float>(i) / frames)});
    run_(kFrame);
  }
  Input::QueueEvent({PointerAction::Release, to});
  run_(kFrame);
}

}  // namespace Engine::Testing
