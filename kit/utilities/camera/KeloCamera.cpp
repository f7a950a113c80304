/*
 * Turns a view rectangle into a camera pose and field of view, and plays shakes and flashes. A
 * cover goes through Frame, which computes the target without touching the camera, and then
 * through Apply at once or through Glide, whose routine calls Apply in each step. Awake hooks the
 * public methods to the GlobalCamMan events and OnDestroy unhooks them. Shakes and flashes run as
 * routines with their own handles, and a shake returns to the position stored in Awake.
 */
#include "kit/utilities/camera/KeloCamera.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "kit/utilities/camera/KeloCameraView.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "kit/utilities/timing/Yielders.h"

namespace KeloUtilities {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

using Pivot = KeloCamera::Pivot;

// Which way a pivot shifts the camera off the view's axis: along up in the width case, along right
// in the height case; 0 for a pivot that does not align to an edge on that axis.
float PivotShift(Pivot pivot, bool widthCase) {
  // Only the edge on the axis with a surplus counts: TopLeft acts as Top in the width case and as
  // Left in the height case.
  if (widthCase) {
    if (pivot == Pivot::Top || pivot == Pivot::TopLeft || pivot == Pivot::TopRight) return -1;
    if (pivot == Pivot::Bottom || pivot == Pivot::BottomLeft || pivot == Pivot::BottomRight) return 1;
  } else {
    if (pivot == Pivot::Left || pivot == Pivot::TopLeft || pivot == Pivot::BottomLeft) return 1;
    if (pivot == Pivot::Right || pivot == Pivot::TopRight || pivot == Pivot::BottomRight) return -1;
  }
  return 0;
}

// The normalised linear interpolation, along the shorter way round.
Engine::quat Nlerp(const Engine::quat& from, Engine::quat to, float t) {
  // q and -q are the same rotation, and a negative dot product means the blend would go the long
  // way. After the flip two unit quaternions cannot cancel out, so there is always a length to
  // normalize.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void KeloCamera::Awake() {
  myCam_ = gameObject().GetComponent<Engine::Camera>();
  if (!myCam_)
    Engine::Log::Error("KeloCamera on '" + gameObject().name + "' needs a Camera on the same object");
  // With no delay or duration the pose is applied at once, so normalPos_ below stores the framed
  // position and shakes centre on it.
  if (initialView) CoverView(initialView.get(), 0, 0);
  normalPos_ = transform().position();
  // Must come before AddListener, because the event pointers are null until then.
  GlobalCamMan::Initialize();
  GlobalCamMan::OnChangeView()->AddListener(this, &KeloCamera::CoverView);
  GlobalCamMan::OnShake()->AddListener(this, &KeloCamera::Shake);
  GlobalCamMan::OnFlash()->AddListener(this, &KeloCamera::Flash);
}

// The events are static and outlive this camera, so the listeners added in Awake have to be
// removed here.
void KeloCamera::OnDestroy() {
  GlobalCamMan::OnChangeView()->RemoveListener(this, &KeloCamera::CoverView);
  GlobalCamMan::OnShake()->RemoveListener(this, &KeloCamera::Shake);
  GlobalCamMan::OnFlash()->RemoveListener(this, &KeloCamera::Flash);
}

void KeloCamera::CoverView(KeloCameraView* view, float delay, float duration,
                           std::function<void()> onReachedView) {
  Framing target;
  if (!view) return Engine::Log::Error("KeloCamera was asked to cover no view; pass a KeloCameraView");
  if (!Frame(*view, target)) return;
  // Only Glide can wait, so a delay without a duration goes there too. The target is already
  // computed, so a view that moves during the delay is not followed.
  if (delay > 0 || duration > 0.001f) return Glide(target, delay, duration, std::move(onReachedView));
  Apply(target);
  if (onReachedView) onReachedView();
}

void KeloCamera::CoverViewEditor(KeloCameraView* view) {
  Framing target;
  if (view && Frame(*view, target)) Apply(target);
}

bool KeloCamera::Frame(const KeloCameraView& view, Framing& framing) const {
  if (!myCam_) return false;
  const Engine::Transform& rect = view.transform();
  const Engine::vec3 P = rect.position();
  const Engine::vec3 F = rect.forward();
  const float a = myCam_->aspect();
  const float sx = rect.localScale.x;
  const float sy = rect.localScale.y;
  const float va = sx / sy;
  float d = glm::distance(P, transform().position());
  // The camera looks against the view's forward axis with world up, so a rolled view does not tilt
  // it.
  framing = {transform().position(), Engine::LookRotation(-F, Engine::kUp), myCam_->fieldOfView};
  const bool fitInside = view.coveringType == CoveringType::FitInside;
  const bool envelope = view.coveringType == CoveringType::Envelope;
  // The width case matches the frame's width to the view's, the height case the heights; equal
  // aspects use the height case. A 16 x 9 view with Envelope on a 4:3 screen has a = 1.33 < va =
  // 1.78, so h below becomes 16 / 1.33 = 12.
  const bool widthCase = (a > va && fitInside) || (a < va && envelope);
  if (!widthCase && !((a <= va && fitInside) || (a >= va && envelope))) return true;
  // The frame height that matters: the one whose width equals the view's, or the view's own.
  const float h = widthCase ? sx / a : sy;
  // Half the height over the distance is the tangent of half the angle, and each mode solves for
  // the one it may change: h = 12 at 60 degrees gives d = 6 / 0.577 = 10.4.
  if (camAdaptionType == AdaptionType::Pos) d = (h / 2) / std::tan(framing.fieldOfView / 2 * kDegToRad);
  if (camAdaptionType == AdaptionType::FoV) framing.fieldOfView = 2 * std::atan((h / 2) / d) * kRadToDeg;
  // Half the surplus on the other axis. In the example e = (12 - 9) / 2 = 1.5, and Pivot::Top
  // moves the camera 1.5 down, so both top edges meet 4.5 above the view's centre.
  const float e = widthCase ? std::abs(h - sy) / 2 : std::abs(sy * a - sx) / 2;
  const float shift = PivotShift(view.pivot, widthCase);
  if (shift == 0) {
    framing.position = P + F * d;
  } else if (envelope) {
    framing.position = P + F * d + (widthCase ? rect.up() : rect.right()) * (shift * e);
  } else {
    Engine::Log::Error("FitInside is not developed yet!");
  }
  return true;
}

void KeloCamera::Apply(const Framing& framing) {
  transform().SetPositionAndRotation(framing.position, framing.rotation);
  myCam_->fieldOfView = framing.fieldOfView;
}

void KeloCamera::Glide(const Framing& target, float delay, float duration,
                       std::function<void()> onReachedView) {
  // Captured before the delay; each step blends from this fixed pose. At t = 0.25 the eased e is
  // 0.125, so a field of view going from 60 to 40 stands at 57.5.
  const Framing start{transform().position(), transform().rotation(), myCam_->fieldOfView};
  StopRoutine(coveringEnum);
  auto step = [this, start, target](float t) {
    const float e = MotionEquations::EaseInOut(t, 2);
    Apply({start.position + (target.position - start.position) * e, Nlerp(start.rotation, target.rotation, e),
           start.fieldOfView + (target.fieldOfView - start.fieldOfView) * e});
  };
  auto end = [this, target, onReachedView = std::move(onReachedView)] {
    Apply(target);
    if (onReachedView) onReachedView();
  };
  coveringEnum = StartRoutine(CompactCouroutines::CompactRoutine(delay, duration, step, nullptr, end));
}

void KeloCamera::Shake(float power, float duration) {
  StopRoutine(shakingEnum);
  shakingEnum = StartRoutine(Shaking(power, duration));
}

Engine::Routine KeloCamera::Shaking(float power, float duration) {
  const float start = Engine::Time::time();
  while (Engine::Time::time() - start < duration) {
    const float x = Engine::Random::Range(-power, power);
    const float y = Engine::Random::Range(-power, power);
    const float z = Engine::Random::Range(-power, power);
    transform().SetPosition(normalPos_ + Engine::vec3(x, y, z));
    co_await Engine::NextFrame{};
  }
  transform().SetPosition(normalPos_);
}

void KeloCamera::Flash(GlobalCamMan::FlashData data) {
  if (!flasher)
    return Engine::Log::Error("KeloCamera has no flasher image; set flasher to a full-screen image");
  StopRoutine(flashingEnum);
  flashingEnum = StartRoutine(Flashing(data));
}

// Takes data by value because the coroutine still reads it in later frames, after Flash has
// returned. With all durations at 0 no wait is reached, and the image goes on and off in one run.
Engine::Routine KeloCamera::Flashing(GlobalCamMan::FlashData data) {
  SetFlashAlpha(data, 0);
  if (flasher) flasher->gameObject().SetActive(true);
  float start = Engine::Time::time();
  for (float elapsed = 0; data.ShowDuration > 0 && elapsed < data.ShowDuration;
       elapsed = Engine::Time::time() - start) {
    SetFlashAlpha(data, data.Power * elapsed / data.ShowDuration);
    co_await Engine::NextFrame{};
  }
  SetFlashAlpha(data, data.Power);
  if (data.VisibleDuration > 0) co_await Yielders::GetWaitForSeconds(data.VisibleDuration);
  start = Engine::Time::time();
  for (float elapsed = 0; data.HideDuration > 0 && elapsed < data.HideDuration;
       elapsed = Engine::Time::time() - start) {
    // Fades slowly at first: halfway through, EaseIn gives 0.25, which leaves 0.75 of Power.
    SetFlashAlpha(data, data.Power * (1 - MotionEquations::EaseIn(elapsed / data.HideDuration, 2)));
    co_await Engine::NextFrame{};
  }
  SetFlashAlpha(data, 0);
  if (flasher) flasher->gameObject().SetActive(false);
}

void KeloCamera::SetFlashAlpha(const GlobalCamMan::FlashData& data, float alpha) {
  if (flasher) flasher->color = Engine::Color(data.Color.r, data.Color.g, data.Color.b, alpha);
}

}  // namespace KeloUtilities
