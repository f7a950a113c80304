#include "kit/utilities/helpers/FaceCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

// Moving along the line from the eye through the parent's position keeps the parent's pixel.
void FaceCamera::LateUpdate() {
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  const Engine::Transform* parent = transform().parent();
  const Engine::vec3 pivot = parent ? parent->position() : transform().position();
  const Engine::vec3 eye = camera->transform().position();
  transform().SetPositionAndRotation(pivot + (eye - pivot) * std::clamp(towardCamera, 0.0f, 0.9f),
                                     camera->transform().rotation());
}
