/*
 * Carries a sticker through its placing: it flies to `stickerCamPoint`, then to the current
 * chapter's surface, where it becomes the surface's child and can be dragged, nudged and turned
 * until VerifyStick hands it over. The end of one flight starts the next stage, from Fly to
 * MoveStickerToStickingSurface to Landed, so the controls and drag events come on only after
 * landing. Drags and held nudges share MoveSticker and its limits. Deactivating stops the flights
 * and drops the listener; the references to the sticker stay until ClearStickerReferences.
 */
#include "game/sticking/StickingSection.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/flow/GameManager.h"
#include "kit/utilities/camera/GlobalCamMan.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using Engine::quat;
using Engine::vec3;

namespace {

constexpr int kLiftedLayer = 12;
constexpr float kFlightSeconds = 1.5f;
constexpr int kLastLevelWithDragBanner = 20;

// The allowed range of the sticker's centre along one axis; a sticker larger than the surface has a
// negative extent and is held at the surface's centre.
float ClampToExtent(float value, float extent) {
  // An extent of 0.3 holds 0.45 to 0.3; an extent of -0.2 gives 0, where a plain clamp would have
  // its bounds the wrong way round.
  return extent < 0 ? 0 : glm::clamp(value, -extent, extent);
}

}  // namespace

void StickingSection::ActivateSection(Engine::GameObject* stickerGO) {
  LevelSection::ActivateSection(stickerGO);
  sticker = stickerGO;
  stickerData = stickerGO ? stickerGO->GetComponent<StickerData>() : nullptr;
  if (!sticker || !stickerData) {
    Engine::Log::Error("The sticking section got no sticker with StickerData: check the sticker template");
    return;
  }
  stickerStickingSize = stickerData->StickingSize();
  StickStickerToCamera();
  firstDragEventFired = false;
  GameManager* game = GameManager::Instance();
  if (game && game->GetCurrentChapterCamView()) {
    KeloUtilities::GlobalCamMan::ChangeView(game->GetCurrentChapterCamView(), 0, camViewChangeDuration);
  }
}

void StickingSection::StickStickerToCamera() {
  if (!sticker || !stickerCamPoint) return;
  sticker->layer = kLiftedLayer;  // the root only: its children keep their layers
  // An earlier flight is stopped first, as two would write the same transform.
  StopRoutine(stickingStickerToCameraEnum);
  const Engine::Transform& point = stickerCamPoint->transform();
  stickingStickerToCameraEnum =
      StartRoutine(Fly(point.position(), point.rotation(), point.localScale, false));
}

void StickingSection::MoveStickerToStickingSurface() {
  GameManager* game = GameManager::Instance();
  stickingSurface = game ? game->GetCurrentChapterStickingSurface() : nullptr;
  if (!sticker || !stickingSurface) {
    Engine::Log::Error(
        "The sticking section has no sticking surface for the current chapter: check the room");
    return;
  }
  stickerStickingSize = stickingSurface->StickersScale();
  const Engine::vec2 size = stickerData->BoundSize() * stickerStickingSize;
  // What is left for the centre once half the sticker is taken off: a bound of 1.2 at scale 0.5 is
  // 0.6 wide, so a surface half-size of 1 leaves 0.7 either way.
  stickerSurfaceExtents = stickingSurface->Extents() - size * 0.5f;
  StopRoutine(movingStickerToSurfaceEnum);
  const Engine::Transform& surface = stickingSurface->transform();
  movingStickerToSurfaceEnum =
      StartRoutine(Fly(surface.position(), surface.rotation(), vec3(stickerStickingSize), true));
}

// Both flights: 1.5 s of eased, unclamped interpolation from where the sticker is to the target pose.
Engine::Routine StickingSection::Fly(vec3 toPosition, quat toRotation, vec3 toScale, bool toSurface) {
  // The flight keeps this reference to the sticker's transform until it ends, so the sticker must
  // outlive the flight or StopFlights must come first.
  Engine::Transform& moved = sticker->transform();
  const vec3 fromPosition = moved.position(), fromScale = moved.localScale;
  const quat fromRotation = moved.rotation();
  GameManager* game = GameManager::Instance();
  const auto onStart = [this, game, toSurface] {
    if (toSurface && game && game->GetCurrentLevelNumber() <= kLastLevelWithDragBanner) {
      game->DisplayInstructions("DRAG TO MOVE THE STICKER!", &onFirstDrag);
    }
  };
  // Built into a local first: a callback made inside the co_await expression would be destroyed twice.
  Engine::Routine flight = KeloUtilities::CompactCouroutines::CompactRoutine(
      0, kFlightSeconds,
      [&](float t) {
        const float e = KeloUtilities::MotionEquations::EaseOut(t, 2);
        moved.SetPositionAndRotation(fromPosition + (toPosition - fromPosition) * e,
                                     glm::slerp(fromRotation, toRotation, e));
        moved.localScale = fromScale + (toScale - fromScale) * e;
      },
      onStart, {});
  co_await std::move(flight);
  // Sets the exact target, so that the landing does not depend on where the last eased step ended.
  moved.SetPositionAndRotation(toPosition, toRotation);
  moved.localScale = toScale;
  if (toSurface) {
    Landed();
  } else {
    MoveStickerToStickingSurface();
  }
}

void StickingSection::Landed() {
  // From here localPosition is measured from the surface's origin, which the limits in MoveSticker
  // rely on.
  sticker->transform().SetParent(&stickingSurface->transform(), true);
  if (dragMove) {
    dragMove->ChangeControlableState(true);
    // Guarded by `listening`, as a second listener would move the sticker twice for one drag.
    if (!listening) dragMove->OnValueChange.AddListener(this, &StickingSection::MoveSticker);
    listening = true;
  }
  if (myUIEG) myUIEG->SetVisibility(true);
  if (areaOutline) areaOutline->Show(*stickingSurface);
  GameManager* game = GameManager::Instance();
  const bool firstLevelGuided = game && game->IsInstructionsOn() && game->GetCurrentLevelNumber() == 1;
  if (!nextButtonUIE) return;
  // Without the guide the button is hidden at once and then shown again with a delay of 1. With it
  // the button's visibility is left alone here, and NoteFirstDrag shows it after the first drag.
  if (!firstLevelGuided) {
    nextButtonUIE->SetVisibilityImmediate(false);
    nextButtonUIE->ShowDelay = 1;
    nextButtonUIE->SetVisibility(true);
  } else {
    if (guide) guide->SetActive(true);
    nextButtonUIE->ShowDelay = 0;
  }
}

void StickingSection::MoveSticker(vec3 direction) {
  if (!sticker || !isActive) return;
  const vec3 step = direction * movementSpeed;
  Engine::Transform& moved = sticker->transform();
  // The surface's rectangle lies in its local x-z plane, so the drag's y moves the sticker along
  // local z, and local y is held at 0.
  moved.localPosition = vec3(ClampToExtent(moved.localPosition.x + step.x, stickerSurfaceExtents.x), 0,
                             ClampToExtent(moved.localPosition.z + step.y, stickerSurfaceExtents.y));
  if (firstDragEventFired) return;
  movedDistance += glm::dot(step, step);
  if (movedDistance > firstDragMoveDistance) NoteFirstDrag();
}

void StickingSection::NoteFirstDrag() {
  onFirstDrag.Invoke();
  if (nextButtonUIE) {
    nextButtonUIE->ShowDelay = 0;
    nextButtonUIE->SetVisibility(true);
  }
  if (guide && guide->activeSelf()) guide->SetActive(false);
  firstDragEventFired = true;
}

void StickingSection::StartRotating(int dir) {
  autoRotate = true;
  autoRotateDir = dir;
}

void StickingSection::StopRotating() {
  autoRotate = false;
}

void StickingSection::StartMovingHorizontally(int dir) {
  autoMove = true;
  autoMoveHorizontalDir = dir;
}

void StickingSection::StopMovingHorizontally() {
  autoMoveHorizontalDir = 0;
  // The other axis may still be held: letting go of a sideways nudge while a vertical one is held
  // keeps the sticker moving.
  if (autoMoveVerticalDir == 0) autoMove = false;
}

void StickingSection::StartMovingVertically(int dir) {
  autoMove = true;
  autoMoveVerticalDir = dir;
}

void StickingSection::StopMovingVertically() {
  autoMoveVerticalDir = 0;
  if (autoMoveHorizontalDir == 0) autoMove = false;
}

void StickingSection::Update() {
  if (!isActive || !sticker) return;
  if (autoRotate) {
    // Multiplying on the right turns the sticker about its own up axis, and deltaTime makes the
    // speed one per second, whatever the frame rate.
    Engine::Transform& turned = sticker->transform();
    turned.localRotation =
        turned.localRotation *
        Engine::AngleAxis(rotationSpeed * static_cast<float>(autoRotateDir) * Engine::Time::deltaTime(),
                          Engine::kUp);
  }
  // A held nudge moves at a steady pace, as a slow drag would: a step per frame would carry the
  // sticker across the whole wall at once.
  if (autoMove)
    MoveSticker(vec3(autoMoveHorizontalDir, autoMoveVerticalDir, 0) *
                (nudgeSpeed * Engine::Time::deltaTime()));
}

void StickingSection::VerifyStick() {
  if (!isActive || !sticker || !stickingSurface) return;
  const GameManager* game = GameManager::Instance();
  // The surface takes the sticker before the section finishes; level 0 is passed when there is no
  // GameManager.
  stickingSurface->StickSticker(*sticker, game ? game->GetCurrentLevelNumber() : 0);
  FinishSection();
}

void StickingSection::FinishSection() {
  if (!isActive) return;
  StopListening();
  HideControls();
  if (!firstDragEventFired) {
    onFirstDrag.Invoke();  // the banner goes even without a drag
    firstDragEventFired = true;
  }
  LevelSection::FinishSection();
}

void StickingSection::DeactivateSection() {
  LevelSection::DeactivateSection();
  // A flight left running would end in Landed, which shows the controls and starts listening again
  // after the section has closed.
  StopFlights();
  if (guide && guide->activeSelf()) guide->SetActive(false);
  StopListening();
  autoRotate = autoMove = false;
  HideControls();
}

void StickingSection::StopFlights() {
  StopRoutine(stickingStickerToCameraEnum);
  StopRoutine(movingStickerToSurfaceEnum);
}

void StickingSection::StopListening() {
  if (dragMove && listening) dragMove->OnValueChange.RemoveListener(this, &StickingSection::MoveSticker);
  listening = false;
  movedDistance = 0;
}

void StickingSection::HideControls() {
  if (myUIEG) myUIEG->SetVisibility(false);
  if (nextButtonUIE) nextButtonUIE->SetVisibility(false);
  if (areaOutline) areaOutline->Hide();
}

void StickingSection::ClearStickerReferences() {
  // Flights must be stopped by now: Landed uses `sticker` without a check.
  sticker = nullptr;
  stickerData = nullptr;
}
