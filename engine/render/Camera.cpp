/*
 * Enabled cameras sit in one shared list, which the enable and disable hooks fill and empty and
 * both static lookups read in order. The conversions work in the camera's own space, where z is
 * the depth, and scale by the tangent of half the field of view. The two point conversions use the
 * same formula in opposite directions, so they must change together.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
  // Built on the first call, so it is ready however early a camera enables itself. The pointers
  // are not owned.
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : EnabledCameras()) {
    if (!camera->overUi) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::OverUiCameras() {
  std::vector<Camera*> cameras;
  for (Camera* camera : EnabledCameras()) {
    if (camera->overUi) cameras.push_back(camera);
  }
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->overUiOrder < b->overUiOrder; });
  return cameras;
}

void Camera::OnEnable() {
  EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
  std::erase(EnabledCameras(), this);
}

float Camera::aspect() const {
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  // The object's scale is left out, matching ScreenToWorldPoint, which also applies rotation and
  // position alone.
  const mat4 pose = glm::translate(mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

vec3 Camera::WorldToScreenPoint(const vec3& world) const {
  const vec3 local = vec3(worldToCameraMatrix() * vec4(world, 1));
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  // Points at or behind the eye have no image; they land far outside the screen.
  const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
  // At 90 degrees halfHeight is 1, so a point 1 up and 2 ahead gets ndc.y 0.5, three quarters up
  // the screen.
  const vec2 ndc(local.x / (depth * halfHeight * aspect()), local.y / (depth * halfHeight));
  return vec3((ndc.x + 1) * 0.5f * Screen::width(), (ndc.y + 1) * 0.5f * Screen::height(), local.z);
}

vec3 Camera::ScreenToWorldPoint(const vec3& pixelAndDepth) const {
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
  const vec2 ndc(pixelAndDepth.x / Screen::width() * 2 - 1, pixelAndDepth.y / Screen::height() * 2 - 1);
  const float z = pixelAndDepth.z;
  const vec3 local(ndc.x * halfHeight * aspect() * z, ndc.y * halfHeight * z, z);
  return transform().position() + transform().rotation() * local;
}

Ray Camera::ScreenPointToRay(const vec2& pixel) const {
  const vec3 onNear = ScreenToWorldPoint(vec3(pixel, nearClipPlane));
  // The direction runs from the eye and is passed unnormalised; a near distance of 0 would leave
  // it without length.
  return Ray(onNear, onNear - transform().position());
}

}  // namespace Engine
