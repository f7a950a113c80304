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
  if (bend) bend->gizmoPositionX = bendXRange.Evaluate(value);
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
  return length;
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
  SetPeelValue(speed <= kJump ? target
                              : Engine::MoveTowards(peelValue, target, Engine::Time::deltaTime() * speed));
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
    SetPeelValue(0);  // nothing would animate the fall-back on an inactive sticker
    return;
  }
  const float startValue = peelValue;
  unpeelingEnum = StartRoutine(KeloUtilities::CompactCouroutines::CompactRoutine(
      0, duration,
      [this, startValue](float t) {
        SetPeelValue(startValue * (1 - KeloUtilities::MotionEquations::EaseOut(t, 2)));
      },
      {}, [this] { SetPeelValue(0); }));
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

void StickerPeeling::EnablePeeling() {
  if (bend) bend->SetEnabled(true);
}

void StickerPeeling::DisablePeeling() {
  if (bend) bend->SetEnabled(false);
}

bool StickerPeeling::IsPeelingPoint(const vec3& point) const {
  return myCollider && myCollider->bounds().Contains(point);
}
