// The second section of a level: lifts the peeled sticker to the camera, flies it onto the current
// room's sticking surface, lets the player drag it (and turn or nudge it with hold buttons) inside the
// surface's area, and sticks it for good on the next button. Lives in the scene; the level manager
// activates it, it never starts another section.
#pragma once

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/flow/LevelSection.h"
#include "game/flow/StickerData.h"
#include "game/sticking/StickingAreaOutline.h"
#include "game/sticking/StickingSurface.h"
#include "kit/utilities/input/DragMove.h"
#include "platform/UiElement.h"
#include "platform/UiElementGroup.h"

class StickingSection : public Engine::ComponentOf<StickingSection, LevelSection> {
 public:
  Engine::Ref<Engine::GameObject> stickerCamPoint;  // the pose the sticker is lifted to before the camera
  Engine::Ref<KeloUtilities::DragMove> dragMove;
  float movementSpeed = 1;   // surface units per unit of drag (a screen fraction)
  float rotationSpeed = 10;  // degrees per second of the rotate buttons
  // How fast a held nudge button moves the sticker, in screen fractions (a drag's unit) per second.
  float nudgeSpeed = 0.15f;
  Engine::Ref<Engine::GameObject> guide;
  Engine::Ref<UiElementGroup> myUIEG;
  Engine::Ref<UiElement> nextButtonUIE;
  Engine::Ref<StickingAreaOutline> areaOutline;  // shown from landing until the sticker is stuck
  Engine::Event<> onFirstDrag;                   // once per activation, on the first real drag
  float firstDragMoveDistance = 0.0005f;         // summed squared steps that count as a drag

  void ActivateSection(Engine::GameObject* stickerGO) override;
  void FinishSection() override;
  void DeactivateSection() override;
  void ClearStickerReferences() override;

  // A drag step (x, y in screen fractions); moves the sticker on the surface, inside its area.
  void MoveSticker(Engine::vec3 direction);
  void StartRotating(int dir);  // dir -1 or 1
  void StopRotating();
  void StartMovingHorizontally(int dir);
  void StopMovingHorizontally();
  void StartMovingVertically(int dir);
  void StopMovingVertically();
  // The next button: sticks the sticker where it is, saves it and finishes the section.
  void VerifyStick();
  void StickStickerToCamera();
  void MoveStickerToStickingSurface();

 protected:
  void Update() override;

 private:
  Engine::Routine Fly(Engine::vec3 toPosition, Engine::quat toRotation, Engine::vec3 toScale, bool toSurface);
  void Landed();
  void NoteFirstDrag();
  void StopFlights();
  void HideControls();
  void StopListening();

  Engine::Ref<Engine::GameObject> sticker;
  Engine::Ref<StickerData> stickerData;
  Engine::Ref<StickingSurface> stickingSurface;
  float stickerStickingSize = 1;
  Engine::vec2 stickerSurfaceExtents{0};
  bool autoRotate = false;
  int autoRotateDir = 0;
  bool autoMove = false;
  int autoMoveHorizontalDir = 0;
  int autoMoveVerticalDir = 0;
  bool firstDragEventFired = false;
  float movedDistance = 0;
  bool listening = false;
  Engine::RoutineHandle stickingStickerToCameraEnum;
  Engine::RoutineHandle movingStickerToSurfaceEnum;
};
