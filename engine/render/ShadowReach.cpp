#include "engine/render/ShadowReach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kNearW = 1e-4f;  // clip w below this lies at or behind the camera

std::array<vec3, 8> Corners(const vec3& min, const vec3& max) {
  std::array<vec3, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = vec3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z);
  return corners;
}

// The box of `bounds` in light clip space.
void LightBox(const mat4& shadowViewProjection, const Bounds& bounds, vec3& min, vec3& max) {
  min = vec3(std::numeric_limits<float>::max());
  max = -min;
  for (const vec3& corner : Corners(bounds.min(), bounds.max())) {
    const vec3 p = vec3(shadowViewProjection * vec4(corner, 1));
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
}

// The pixels of a `width` × `height` view that the world box from `low` to `high` covers; edges that
// pass behind the camera are cut just in front of it.
RectInt Project(const mat4& viewProjection, const vec3& low, const vec3& high, int width, int height) {
  std::array<vec4, 8> clip;
  const auto corners = Corners(low, high);
  for (int i = 0; i < 8; ++i) clip[i] = viewProjection * vec4(corners[i], 1);
  vec2 min(1), max(-1);
  const auto add = [&](const vec4& p) {
    const vec2 ndc = glm::clamp(vec2(p) / std::max(p.w, kNearW), vec2(-1), vec2(1));
    min = glm::min(min, ndc);
    max = glm::max(max, ndc);
  };
  for (int i = 0; i < 8; ++i) {
    if (clip[i].w > kNearW) add(clip[i]);
    for (const int bit : {1, 2, 4}) {
      const int j = i | bit;
      if (j == i || (clip[i].w > kNearW) == (clip[j].w > kNearW)) continue;
      add(clip[i] + (clip[j] - clip[i]) * ((clip[i].w - kNearW) / (clip[i].w - clip[j].w)));
    }
  }
  if (min.x > max.x) return {};
  const auto pixel = [](float ndc, int size, float round) {
    return static_cast<int>(round + (ndc * 0.5f + 0.5f) * static_cast<float>(size));
  };
  const int x0 = pixel(min.x, width, -1), y0 = pixel(min.y, height, -1);
  const int x1 = pixel(max.x, width, 2), y1 = pixel(max.y, height, 2);
  return RectInt::Intersect({x0, y0, x1 - x0, y1 - y0}, {0, 0, width, height});
}

}  // namespace

void ShadowReach::Footprint::Add(const Footprint& other) {
  if (other.empty()) return;
  min = empty() ? other.min : glm::min(min, other.min);
  max = empty() ? other.max : glm::max(max, other.max);
}

ShadowReach::Footprint ShadowReach::Of(const mat4& shadowViewProjection, const Bounds& caster, float margin) {
  vec3 min, max;
  LightBox(shadowViewProjection, caster, min, max);
  return {vec2(min) - margin, vec2(max) + margin};
}

RectInt ShadowReach::OnScreen(const mat4& shadowViewProjection, const mat4& viewProjection,
                              const Bounds& receiver, const Footprint& footprint, int width, int height) {
  if (footprint.empty()) return {};
  // The receiver's box cut to the column of the footprint, in turns in light space and in the world,
  // so that a flat receiver across the light ends as a small box where the shadow meets it.
  const mat4 fromLight = glm::inverse(shadowViewProjection);
  vec3 low = receiver.min(), high = receiver.max();
  for (int turn = 0; turn < 3; ++turn) {
    vec3 min, max;
    LightBox(shadowViewProjection, Bounds::MinMax(low, high), min, max);
    min = vec3(glm::max(vec2(min), footprint.min), min.z);
    max = vec3(glm::min(vec2(max), footprint.max), max.z);
    if (min.x > max.x || min.y > max.y) return {};
    LightBox(fromLight, Bounds::MinMax(min, max), low, high);
    low = glm::max(low, receiver.min());
    high = glm::min(high, receiver.max());
    if (low.x > high.x || low.y > high.y || low.z > high.z) return {};
  }
  return Project(viewProjection, low, high, width, height);
}

}  // namespace Engine
