/*
 * Lights join a list when enabled and leave it when disabled; if the front one leaves, the next in
 * line becomes main.
 */
#include "engine/render/Light.h"

#include <vector>

namespace Engine {
namespace {

std::vector<Light*>& EnabledLights() {
  static std::vector<Light*> lights;
  return lights;
}

}  // namespace

Light* Light::main() {
  auto& lights = EnabledLights();
  return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() {
  EnabledLights().push_back(this);
}

void Light::OnDisable() {
  std::erase(EnabledLights(), this);
}

}  // namespace Engine
