#include "game/peeling/BackingPaper.h"

#include "engine/scene/GameObject.h"
#include "kit/utilities/easing/MotionEquations.h"
#include "kit/utilities/timing/CompactCouroutines.h"

void BackingPaper::Discard() {
  if (discardEnum || !isActiveAndEnabled()) return;
  discardEnum = StartRoutine(SlideAway());
}

// Eased in, so that it sets off gently and leaves quickly.
Engine::Routine BackingPaper::SlideAway() {
  Engine::Transform& paper = transform();
  const Engine::vec3 from = paper.position(), fromScale = paper.localScale;
  const Engine::quat fromRotation = paper.rotation();
  const auto step = [&paper, from, fromScale, fromRotation, this](float t) {
    const float e = KeloUtilities::MotionEquations::EaseIn(t, 2);
    paper.SetPositionAndRotation(from + discardMove * e,
                                 Engine::AngleAxis(discardTurn * e, Engine::kUp) * fromRotation);
    paper.localScale = fromScale * (1 - 0.8f * e);
  };
  // Built into a local first: a callback made inside the co_await expression would be destroyed twice.
  Engine::Routine slide = KeloUtilities::CompactCouroutines::CompactRoutine(0, discardSeconds, step, {}, {});
  co_await std::move(slide);
  gameObject().SetActive(false);
}
