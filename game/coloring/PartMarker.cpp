/*
 * Places and sizes the child rings from a list of spots, then pulses them each frame. The stored
 * diameters, one per shown ring in child order, tell Update what to scale, and an empty list stops
 * it.
 */
#include "game/coloring/PartMarker.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void PartMarker::Show(const std::vector<std::pair<Engine::vec3, float>>& spots) {
  diameters_.clear();
  shownAt_ = Engine::Time::time();
  for (int i = 0; i < transform().childCount(); ++i) {
    Engine::Transform& ring = *transform().GetChild(i);
    const bool used = static_cast<size_t>(i) < spots.size();
    ring.gameObject().SetActive(used);
    if (!used) continue;
    ring.SetPosition(spots[static_cast<size_t>(i)].first);
    diameters_.push_back(spots[static_cast<size_t>(i)].second);
    ring.localScale = Engine::vec3(diameters_.back());
  }
}

void PartMarker::Hide() {
  diameters_.clear();
  for (int i = 0; i < transform().childCount(); ++i) transform().GetChild(i)->gameObject().SetActive(false);
}

void PartMarker::Update() {
  if (diameters_.empty()) return;
  // The floor of 0.05 s keeps a zero period from dividing by zero.
  const float phase = (Engine::Time::time() - shownAt_) / std::max(pulsePeriod, 0.05f);
  const float size = 1 + pulse * std::sin(phase * 2 * glm::pi<float>());
  // Scales the stored diameter, not the current scale, so pulses don't accumulate: 2 units at
  // pulse 0.12 swing between 1.76 and 2.24.
  for (size_t i = 0; i < diameters_.size(); ++i)
    transform().GetChild(static_cast<int>(i))->localScale = Engine::vec3(diameters_[i] * size);
}
