/*
 * Scales the per-second rate by the frame's duration, so the spin's speed does not depend on the
 * frame rate.
 */
#include "kit/utilities/helpers/AutoRotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

void AutoRotate::Update() {
  transform().Rotate(RotationDirection * Engine::Time::deltaTime());
}
