// Scalar and angle helpers that gameplay code needs in many places: the unsigned angle between two
// directions, stepping a value towards a target, a ping-pong wave and the sign. Pure functions,
// degrees at the boundary, no state.
#pragma once

#include "engine/math/Math.h"

namespace Engine {

// The unsigned angle between two directions, degrees in [0, 180]; 0 when either is (nearly) zero.
float Angle(const vec3& from, const vec3& to);
// `current` moved towards `target` by at most `maxDelta` (never past it); a negative step moves away.
float MoveTowards(float current, float target, float maxDelta);
// Runs 0 -> length -> 0 linearly as t grows, with period 2 × length; negative t mirrors positive t.
float PingPong(float t, float length);
// +1 for values >= 0 (zero included), -1 for negative values.
inline float Sign(float value) {
  return value >= 0 ? 1.0f : -1.0f;
}

}  // namespace Engine
