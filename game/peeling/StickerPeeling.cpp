#include "game/peeling/StickerPeeling.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/MathHelpers.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using Engine::vec3;

namespace {

// Speeds at or below this jump straight to the pointer.
constexpr float kJump = 0.0001f;
// A peel length below this would turn every pointer move into an endless peel value.
constexpr float kShortestLength = 1e-4f;

}  // namespace

void StickerPeeling::Awake() {
  bend = gameObject().GetComponent<Engine::BendModifier>();
  myCollider = gameObject().GetComponent<Engine::BoxCollider>();
  unpeelingEnum = {};
  if (!bend) {
    Engine::Log::Error("StickerPeeling on '" + gameObject().name +
                       "' has no BendModifier on the same object: add one to the sticker template; "
                       "the sticker cannot curl");
  } else {
    bend->SetEnabled(false);  // flat until the peeling section switches the bend on
  }
  if (!myCollider) {
    Engine::Log::Error("StickerPeeling on '" + gameObject().name +
                       "' has no BoxCollider on the same object: add one to the sticker template; "
                       "no point counts as on the sticker");
  }
}

void StickerPeeling::SetPeelValue(float value) {
  peelValue = value;
  if (!bend) return;
  bend->gizmoPositionX =
      creasePerPeel > 0 ? bendXRange.Min + creaseOffset + creasePerPeel * value : bendXRange.Evaluate(value);
}

float StickerPeeling::FixAngle(float angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  return angle;
}

float StickerPeeling::DirectionToRotation(const vec3& dir, bool positive) const {
  const float a = Engine::Angle(dir, transform().forward());
  return positive ? a - 90 : 270 - a;
}

float StickerPeeling::BeginPeel(const vec3& pos, const vec3& dir) {
  if (unpeelingEnum) StopRoutine(unpeelingEnum);
  EnablePeeling();  // a fall-back that ended laid the sticker flat with the bend off
  startPeelPos = pos;
  const float stickerX = transform().position().x;
  const bool positive = dir.x != 0 ? dir.x > 0 : Engine::Sign(stickerX - pos.x) > 0;
  const float rotation = DirectionToRotation(dir, positive);
  if (bend) bend->gizmoRotationY = rotation;
  startPeelingAngle = FixAngle(rotation);
  isPeeling = true;
  return 2 * glm::distance(transform().position(), pos);
}

float StickerPeeling::StartPeeling(const vec3& pos, const vec3& dir) {
  length = std::max(BeginPeel(pos, dir), minLength);
  AnchorCrease(pos);
  return length;
}

// The finger at `pos` lies `along` the bend axis; the crease half way from the range's start to it
// puts the folded flap's edge under the finger. The finger moves `length` per unit of peel, the
// crease half of that. The crease starts where it is (flat, or where a fall-back cut short left it)
// and catches up with a finger that grabbed well inside the sticker at the peel's own pace.
void StickerPeeling::AnchorCrease(const vec3& pos) {
  if (!creaseFollowsFinger || !bend) return;
  const float scale = std::max(transform().lossyScale().x, kShortestLength);
  const vec3 local = transform().InverseTransformPoint(pos);
  const float along = glm::dot(vec3(local.x, 0, local.z), bend->Axis());
  creasePerPeel = length / scale * 0.5f;
  creaseOffset = std::max(0.0f, bend->gizmoPositionX - bendXRange.Min - creasePerPeel * peelValue);
  creaseOffsetTarget = std::max(0.0f, (along - bendXRange.Min) * 0.5f);
}

void StickerPeeling::ReleaseCrease() {
  creaseOffset = creaseOffsetTarget = creasePerPeel = 0;
}

float StickerPeeling::StartPeeling(const vec3& pos) {
  length = BeginPeel(pos, pos - transform().position());
  if (length < kShortestLength) {
    Engine::Log::Warning("A peel of '" + gameObject().name +
                         "' started at the sticker's centre has no length; it uses minLength instead");
    length = std::max(minLength, kShortestLength);
  }
  return length;
}

void StickerPeeling::SetPeelingPosition(const vec3& pos, float speed) {
  if (!isPeeling) return;
  if (wiggleAngle > 0.01f) FollowAxis(pos, speed);
  const float target = glm::distance(startPeelPos, pos) / length;
  const float step = Engine::Time::deltaTime() * speed;
  if (creasePerPeel > 0)
    creaseOffset = speed <= kJump
                       ? creaseOffsetTarget
                       : Engine::MoveTowards(creaseOffset, creaseOffsetTarget, step * creasePerPeel);
  SetPeelValue(speed <= kJump ? target : Engine::MoveTowards(peelValue, target, step));
}

void StickerPeeling::FollowAxis(const vec3& pos, float speed) {
  const vec3 centre = transform().position();
  const float target = FixAngle(DirectionToRotation(pos - centre, Engine::Sign(pos.x - centre.x) > 0));
  if (!bend || std::abs(target - startPeelingAngle) >= wiggleAngle) return;
  bend->gizmoRotationY =
      speed <= kJump ? target
                     : Engine::MoveTowards(bend->gizmoRotationY, target, Engine::Time::deltaTime() * speed);
}

void StickerPeeling::EndPeeling(float duration) {
  if (unpeelingEnum) StopRoutine(unpeelingEnum);
  isPeeling = false;
  if (!isActiveAndEnabled()) {
    ReleaseCrease();
    SetPeelValue(0);  // nothing would animate the fall-back on an inactive sticker
    DisablePeeling();
    return;
  }
  // A crease that followed the finger falls back to the range's start with the peel value.
  const float startValue = peelValue, startOffset = creaseOffset;
  creaseOffsetTarget = 0;
  unpeelingEnum = StartRoutine(KeloUtilities::CompactCouroutines::CompactRoutine(
      0, duration,
      [this, startValue, startOffset](float t) {
        const float left = 1 - KeloUtilities::MotionEquations::EaseOut(t, 2);
        creaseOffset = startOffset * left;
        SetPeelValue(startValue * left);
      },
      {},
      [this] {
        ReleaseCrease();
        SetPeelValue(0);
        // Flat is the rest shape: at peel value 0 a bend turned across the sheet still curls its far
        // corners, which a sticker on the wall would keep.
        DisablePeeling();
      }));
}

void StickerPeeling::SetAngle(const vec3& dir) {
  SetAngle(DirectionToRotation(dir, dir.x >= 0));
}

void StickerPeeling::SetAngle(float angle) {
  if (bend) bend->gizmoRotationY = angle;
}

void StickerPeeling::SetFromRegion(float from) {
  if (bend) bend->from = from;
}

float StickerPeeling::FromRegion() const {
  return bend ? bend->from : 0;
}

// The bend starts where the peel value says, so that a sticker nobody has touched lies flat.
void StickerPeeling::EnablePeeling() {
  SetPeelValue(peelValue);
  if (bend) bend->SetEnabled(true);
}

void StickerPeeling::DisablePeeling() {
  if (bend) bend->SetEnabled(false);
}

bool StickerPeeling::IsPeelingPoint(const vec3& point) const {
  return myCollider && myCollider->bounds().Contains(point);
}
