/*
 * Keeps one list of enabled colliders, which Collider fills and empties through Register and
 * Unregister. The three public casts share AllHits, so even a query for the nearest hit tests
 * every collider in the mask and sorts the results.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

// In the order they were enabled, so that equal distances come back in a stable order.
std::vector<Collider*>& EnabledColliders() {
  static std::vector<Collider*> colliders;
  return colliders;
}

bool InMask(const Collider& collider, int layerMask) {
  const int layer = collider.gameObject().layer;
  // The range check comes first because shifting a 32-bit value by a negative amount or by 32 or
  // more is undefined. Layer 3 passes a mask of 8, as 8 >> 3 is 1.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

std::vector<RaycastHit> AllHits(const Ray& ray, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits;
  for (Collider* collider : EnabledColliders()) {
    if (!InMask(*collider, layerMask)) continue;
    RaycastHit hit;
    if (!collider->Raycast(ray, maxDistance, hit)) continue;
    // Colliders leave this field unset, so it is filled in here.
    hit.collider = collider;
    hits.push_back(std::move(hit));
  }
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

}  // namespace

void Physics::Register(Collider* collider) {
  EnabledColliders().push_back(collider);
}

void Physics::Unregister(Collider* collider) {
  // The list holds raw pointers, so a collider must be removed before it is destroyed.
  std::erase(EnabledColliders(), collider);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  std::vector<RaycastHit> hits = AllHits(ray, maxDistance, layerMask);
  if (hits.empty()) return false;
  hit = std::move(hits.front());
  return true;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::vector<RaycastHit>& buffer, float maxDistance,
                             int layerMask) {
  std::vector<RaycastHit> hits = AllHits(ray, maxDistance, layerMask);
  // The buffer is never grown; entries past the returned count keep their old contents.
  const size_t count = std::min(hits.size(), buffer.size());
  std::move(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count), buffer.begin());
  return static_cast<int>(count);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  return AllHits(ray, maxDistance, layerMask);
}

}  // namespace Engine
