// Ray casts against every enabled collider of an active object. A layer mask has bit n set for layer n;
// a length of infinity casts without limit. Results come nearest first.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class Physics {
 public:
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static constexpr int LayerMask(int layer) { return static_cast<int>(1u << layer); }

  // The nearest hit; false and `hit` untouched when nothing is hit.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kAllLayers);
  // Up to buffer.size() hits, nearest first, written to the front of `buffer`; returns how many.
  static int RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& buffer, float maxDistance = kInfinity,
                             int layerMask = kAllLayers);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            int layerMask = kAllLayers);

 private:
  friend class Collider;
  static void Register(Collider* collider);
  static void Unregister(Collider* collider);
};

}  // namespace Engine
