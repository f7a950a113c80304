#include "engine/render/ShadowFrame.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct Sphere {
  vec3 centre;
  float radius;
};

// The smallest sphere about the view axis through the corners of the view between `near` and `far`.
Sphere ViewSlice(const Camera& camera, float near, float far) {
  const float tanV = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
  const float tanH = tanV * camera.aspect();
  const float spread = tanV * tanV + tanH * tanH;  // corner distance from the axis, squared, per depth²
  // Equal distances to the near and the far corners; past the far plane its centre serves best.
  const float along = std::min(far, (far + near) * (1 + spread) * 0.5f);
  const float radius = std::sqrt((far - along) * (far - along) + far * far * spread);
  const Transform& eye = camera.transform();
  return {eye.position() + eye.forward() * along, radius};
}

// The corners of the view between `near` and `far`.
std::vector<vec3> SliceCorners(const Camera& camera, float near, float far) {
  std::vector<vec3> corners;
  const float tanV = std::tan(glm::radians(camera.fieldOfView) * 0.5f), tanH = tanV * camera.aspect();
  for (const float depth : {near, far}) {
    for (const vec2 side : {vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1)}) {
      corners.push_back(
          camera.transform().TransformPoint(vec3(side.x * tanH * depth, side.y * tanV * depth, depth)));
    }
  }
  return corners;
}

// The box in the light's frame round `corners` (world points), stretched towards the light.
mat4 BoxAlongTheLight(const std::vector<vec3>& corners, const mat4& toLight) {
  vec3 low(1e30f), high(-1e30f);
  for (const vec3& corner : corners) {
    const vec3 at(toLight * vec4(corner, 1));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  return glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - ShadowFrame::kCasterReach, high.z) * toLight;
}

}  // namespace

ShadowFrame ShadowFrame::Fit(const Camera& camera, const Light& light) {
  const float far = std::clamp(light.shadowDistance, camera.nearClipPlane + 0.01f, camera.farClipPlane);
  const Sphere slice = ViewSlice(camera, camera.nearClipPlane, far);
  const int resolution = std::max(light.shadowResolution, 16);
  ShadowFrame frame;
  frame.texelWorld = 2 * slice.radius / static_cast<float>(resolution);
  // The light's frame: looking along its direction, the centre moved onto the texel grid.
  const quat turn = light.transform().rotation();
  const mat4 toLight = glm::inverse(glm::mat4_cast(turn));
  vec3 centre = vec3(toLight * vec4(slice.centre, 1));
  centre.x = std::floor(centre.x / frame.texelWorld) * frame.texelWorld;
  centre.y = std::floor(centre.y / frame.texelWorld) * frame.texelWorld;
  const float r = slice.radius;
  const mat4 box = glm::orthoLH_NO(centre.x - r, centre.x + r, centre.y - r, centre.y + r,
                                   centre.z - r - kCasterReach, centre.z + r);
  frame.viewProjection = box * toLight;
  frame.casterBox = BoxAlongTheLight(SliceCorners(camera, camera.nearClipPlane, far), toLight);
  return frame;
}

mat4 ShadowFrame::TextureMatrix() const {
  const mat4 half = glm::scale(glm::translate(mat4(1), vec3(0.5f)), vec3(0.5f));
  return half * viewProjection;
}

}  // namespace Engine
