/*
 * Moves its object onto marker objects with one coroutine at a time. MoveToPoint replaces the
 * running transition with a new one, which waits out the delay, glides to each marker in turn
 * through GlideTo and finally jumps onto the last. An instant move skips the gliding but keeps the
 * delay and the jump.
 */
#include "kit/utilities/camera/CameraController.h"

#include "engine/core/Log.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloUtilities {
namespace {

constexpr float kSecondsPerPoint = 1.5f;

}  // namespace

void CameraController::MoveToPoint(Engine::GameObject* point, float delay, bool instant) {
  // Checked before StopRoutine, so a call without a point leaves the running transition going.
  if (!point)
    return Engine::Log::Error("CameraController was asked to move to no point; pass a marker object");
  StopRoutine(transitionEnum);
  transitionEnum = StartRoutine(Transition(delay, instant, {point}));
}

Engine::Routine CameraController::Transition(float delay, bool instant,
                                             std::vector<Engine::Ref<Engine::GameObject>> points) {
  if (delay > 0.001f) co_await Yielders::GetWaitForSeconds(delay);
  if (!instant) {
    for (const auto& point : points) {
      // Built outside the co_await: GCC 12 destroys temporaries made inside one twice.
      Engine::Routine glide = GlideTo(point);
      co_await std::move(glide);
    }
  }
  // The only move of an instant transition; after a glide it sets the last marker's exact pose.
  if (!points.empty() && points.back()) JumpTo(*points.back());
}

Engine::Routine CameraController::GlideTo(Engine::Ref<Engine::GameObject> point) {
  if (!point) co_return;
  // The start pose is fixed here, while the marker's pose is read again in every step, so the
  // glide follows a marker that moves.
  const Engine::vec3 fromPosition = transform().position();
  const Engine::quat fromRotation = transform().rotation();
  auto step = [this, point, fromPosition, fromRotation](float t) {
    if (!point) return;
    const float e = MotionEquations::EaseInOut(t, 2);
    transform().SetPositionAndRotation(glm::mix(fromPosition, point->transform().position(), e),
                                       glm::slerp(fromRotation, point->transform().rotation(), e));
  };
  Engine::Routine glide = CompactCouroutines::CompactRoutine(0, kSecondsPerPoint, step, nullptr, nullptr);
  co_await std::move(glide);
}

void CameraController::JumpTo(const Engine::GameObject& point) {
  transform().SetPositionAndRotation(point.transform().position(), point.transform().rotation());
}

}  // namespace KeloUtilities
