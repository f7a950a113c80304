// The engine's math conventions, on glm: y is up, +z is forward, +x is right (a left-handed frame),
// angles in degrees at every public boundary. Euler angles rotate about z, then x, then y.
// Screen positions are pixels with the origin at the bottom-left corner.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

// The rotation of Euler angles in degrees (z first, then x, then y).
quat Euler(const vec3& degrees);
inline quat Euler(float x, float y, float z) {
  return Euler(vec3(x, y, z));
}
// Euler angles in degrees, each in [0, 360), that Euler() turns back into `rotation`.
vec3 EulerAngles(const quat& rotation);
// The rotation by `degrees` about `axis` (any length but zero).
quat AngleAxis(float degrees, const vec3& axis);
// The rotation whose forward (+z) points along `forward`, with `up` as close to +y as it can be.
quat LookRotation(const vec3& forward, const vec3& up = vec3(0, 1, 0));

inline const vec3 kForward(0, 0, 1);
inline const vec3 kUp(0, 1, 0);
inline const vec3 kRight(1, 0, 0);

}  // namespace Engine
