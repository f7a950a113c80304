// Makes a sticker curl off its paper: one peel value (0 flat, 1 peeled across its whole length, more
// while it is being taken away) moves the centre of the BendModifier on the same object, and the pull
// direction turns its axis. A component on every sticker model, owned by it; it never touches the mesh
// itself, and it is driven by the peeling section (and its guide), not by input.
#pragma once

#include "engine/deform/BendModifier.h"
#include "engine/physics/BoxCollider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "kit/utilities/easing/FloatRange.h"

class StickerPeeling : public Engine::ComponentOf<StickerPeeling> {
 public:
  KeloUtilities::FloatRange bendXRange{-0.6f, 0.6f};  // bend centre at peel value 0 and 1 (not clamped)
  float wiggleAngle = 0;   // degrees the pull may turn from its start and still turn the axis; <= 0.01: never
  float minLength = 0.5f;  // the least pointer travel that counts as peel value 1, world units
  // When set, a peel's crease runs half way between where it starts (bendXRange.Min) and the finger,
  // so that the edge of the flap, folded back over the crease, stays under the finger; the range's
  // Max then only serves peel values set without a peel (a guide's demo). Off: the range alone.
  bool creaseFollowsFinger = false;

  float PeelValue() const { return peelValue; }
  void SetPeelValue(float value);

  // Begins a peel at world point `pos`, the axis pointing along `dir`; returns the travel that makes
  // peel value 1: twice the distance from the sticker's centre, at least minLength.
  float StartPeeling(const Engine::vec3& pos, const Engine::vec3& dir);
  // The same, with the direction from the sticker's centre to `pos` and no minimum length.
  float StartPeeling(const Engine::vec3& pos);
  // Follows the pointer at world point `pos`. `speed` <= 0.0001 jumps; otherwise the peel value moves by
  // at most speed per second and the axis by at most speed degrees per second. Only while peeling.
  void SetPeelingPosition(const Engine::vec3& pos, float speed);
  // Lets the sticker fall back flat over `duration` seconds (easing out), then switches the bend off
  // (a new peel switches it on again); the peel is over at once.
  void EndPeeling(float duration);
  // Points the bend axis along a world direction.
  void SetAngle(const Engine::vec3& dir);
  // Sets the bend axis rotation directly, degrees.
  void SetAngle(float angle);
  // Sets the lower limit of the bend region (a shorter region curls tighter).
  void SetFromRegion(float from);
  // The lower limit of the bend region now (the sticker's own until something sets it).
  float FromRegion() const;
  void EnablePeeling();
  void DisablePeeling();
  // Whether a world point lies in the world bounds of the sticker's box collider.
  bool IsPeelingPoint(const Engine::vec3& point) const;
  bool IsPeeling() const { return isPeeling; }
  // Wraps degrees into 0 to 360 (360 itself stays 360).
  static float FixAngle(float angle);

 protected:
  void Awake() override;

 private:
  float DirectionToRotation(const Engine::vec3& dir, bool positive) const;
  float BeginPeel(const Engine::vec3& pos, const Engine::vec3& dir);
  void FollowAxis(const Engine::vec3& pos, float speed);
  void AnchorCrease(const Engine::vec3& pos);
  void ReleaseCrease();

  float peelValue = 0;
  Engine::Ref<Engine::BendModifier> bend;
  Engine::Ref<Engine::BoxCollider> myCollider;
  float length = 0;
  bool isPeeling = false;
  Engine::vec3 startPeelPos{0};
  float startPeelingAngle = 0;
  Engine::RoutineHandle unpeelingEnum;
  float creaseOffset = 0;        // added to the bend centre while a peel follows the finger, local units
  float creaseOffsetTarget = 0;  // where the finger's grab puts it; reached at the peel's own pace
  float creasePerPeel = 0;       // bend centre per unit of peel value then; 0: the range's span
};
