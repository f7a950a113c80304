#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

// A direction within `degrees` of local +z, uniformly over the cone's cap.
vec3 ConeDirection(float degrees) {
  const float cosMax = std::cos(glm::radians(std::clamp(degrees, 0.0f, 180.0f)));
  const float z = 1 - Random::Value() * (1 - cosMax);
  const float around = Random::Value() * 2 * glm::pi<float>();
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return vec3(r * std::cos(around), r * std::sin(around), z);
}

}  // namespace

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Play() {
  playing_ = true;
  playTime_ = 0;
  emissionDebt_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop() {
  playing_ = false;
}

Particle ParticleSystem::NewParticle() const {
  Particle particle;
  particle.position = transform().position();
  particle.velocity = transform().TransformDirection(ConeDirection(coneAngle)) * startSpeed;
  particle.color = startColor;
  particle.size = startSize;
  particle.lifetime = std::max(startLifetime, 0.001f);
  return particle;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    particles_.push_back(NewParticle());
  }
}

void ParticleSystem::Simulate(float seconds) {
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= kGravity * gravityModifier * seconds;
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  playTime_ += seconds;
  emissionDebt_ += emissionRate * seconds;
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
  if (playTime_ < duration) return;
  if (looping) {
    playTime_ = std::fmod(playTime_, std::max(duration, 0.001f));
    Emit(burstCount);
  } else {
    playing_ = false;
  }
}

void ParticleSystem::BuildQuads(const vec3& cameraRight, const vec3& cameraUp, Mesh& mesh) const {
  std::vector<vec3> vertices;
  std::vector<vec2> uv;
  std::vector<Color> colors;
  std::vector<uint32_t> indices;
  const vec3 corners[] = {-cameraRight - cameraUp, cameraRight - cameraUp, cameraRight + cameraUp,
                          -cameraRight + cameraUp};
  const vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& particle : particles_) {
    const auto first = static_cast<uint32_t>(vertices.size());
    for (int c = 0; c < 4; ++c) {
      vertices.push_back(
          transform().InverseTransformPoint(particle.position + corners[c] * (particle.size * 0.5f)));
      uv.push_back(uvs[c]);
      colors.push_back(particle.color);
    }
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(first + i);
  }
  mesh.SetIndices({});
  mesh.SetVertices(std::move(vertices));
  mesh.SetUV(std::move(uv));
  mesh.SetColors(std::move(colors));
  mesh.SetIndices(std::move(indices));
}

void ParticleSystem::Awake() {
  particles_.clear();  // a copy of a playing system starts with none of its particles
  mesh_ = std::make_shared<Mesh>();
  mesh_->name = gameObject().name + " particles";
  MeshRenderer* renderer = gameObject().GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject().AddComponent<MeshRenderer>();
  if (material) renderer->SetSharedMaterial(material);
  renderer->mesh = mesh_;
  if (playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
  const Camera* camera = Camera::main();
  if (!camera || !mesh_) return;
  BuildQuads(camera->transform().right(), camera->transform().up(), *mesh_);
}

void ParticleSystem::Register(TypeRegistry& types) {
  types.Component<ParticleSystem>("ParticleSystem")
      .Field("duration", &ParticleSystem::duration)
      .Field("looping", &ParticleSystem::looping)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("material", &ParticleSystem::material);
}

}  // namespace Engine
