/*
 * Simulate ages and moves the live particles, drops the expired ones and then emits new ones, so a
 * newborn particle first moves in the following step. Play, Simulate and outside callers all add
 * particles through Emit, which holds the maxParticles cap. LateUpdate rebuilds a single mesh from
 * the whole list, turned to the main camera; Awake creates that mesh and hands it to the renderer,
 * so it has to run before anything is drawn.
 */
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
  // Bands of equal height on a sphere have equal area, so a uniform z spreads directions evenly
  // instead of crowding them at the axis. At 180 degrees cosMax is -1 and z covers the whole
  // sphere.
  const float z = 1 - Random::Value() * (1 - cosMax);
  const float around = Random::Value() * 2 * glm::pi<float>();
  // The floor of 0 keeps rounding from handing sqrt a negative number.
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return vec3(r * std::cos(around), r * std::sin(around), z);
}

// A value from `full` × (1 - spread) up to `full`, at random.
float Spread(float full, float spread) {
  // A full value of 2 with spread 0.5 gives values between 1 and 2.
  return full * (1 - std::clamp(spread, 0.0f, 1.0f) * Random::Value());
}

}  // namespace

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

// Restarts the clock and drops any fraction owed, but keeps the particles still alive; they count
// against the cap when the burst is emitted.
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
  particle.velocity =
      transform().TransformDirection(ConeDirection(coneAngle)) * Spread(startSpeed, startSpeedSpread);
  particle.color =
      startColors.empty()
          ? startColor
          : startColors[static_cast<size_t>(Random::Range(0, static_cast<int>(startColors.size())))];
  particle.size = Spread(startSize, startSizeSpread);
  // BuildQuads divides by the lifetime when fading, so it must stay above zero.
  particle.lifetime = std::max(startLifetime, 0.001f);
  if (spinSpeed != 0) {  // a spinning particle starts at any angle; others stay upright
    particle.angle = Random::Value() * 360;
    particle.spin = (Random::Value() * 2 - 1) * spinSpeed;
  }
  particle.picture = pictures > 1 ? Random::Range(0, pictures) : 0;
  return particle;
}

// Particles beyond the cap are dropped, not postponed; a count of zero or less adds none.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    particles_.push_back(NewParticle());
  }
}

void ParticleSystem::Simulate(float seconds) {
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The floor of 0 makes a long step stop a particle
  // rather than reverse it.
  const float kept = std::max(0.0f, 1 - drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity.y -= kGravity * gravityModifier * seconds;
    particle.velocity *= kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Runs before the playing check, so particles live out their time after Stop, and before Emit,
  // so the expired ones free room under the cap.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  playTime_ += seconds;
  emissionDebt_ += emissionRate * seconds;
  // Only whole particles are emitted and the fraction is carried over: at a rate of 10, a step of
  // 0.25 s owes 2.5, emits 2 and leaves 0.5 for the next.
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  Emit(due);
  if (playTime_ < duration) return;
  if (looping) {
    // Keeps the overshoot so that loops don't drift: 1.2 s into a duration of 1 continues at 0.2.
    // The minimum divisor avoids the NaN of fmod by zero.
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
  const vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const float pictureWidth = 1.0f / static_cast<float>(std::max(pictures, 1));
  for (const Particle& particle : particles_) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const float turn = glm::radians(particle.angle), c = std::cos(turn), s = std::sin(turn);
    // The camera axes are turned by the particle's angle and halved in length, because the corners
    // run from -1 to 1 and the side must equal the size.
    const vec3 right = (cameraRight * c + cameraUp * s) * (particle.size * 0.5f);
    const vec3 up = (cameraUp * c - cameraRight * s) * (particle.size * 0.5f);
    const float left = static_cast<float>(particle.picture) * pictureWidth;
    Color color = particle.color;
    // With lifetime 2 and fadeOut 0.25 the last 0.5 s fade: at age 1.75 the factor is 0.25 / 0.5 =
    // 0.5. Earlier ages give more than 1 and are clamped.
    const float fading = fadeOut > 0 ? (particle.lifetime - particle.age) / (fadeOut * particle.lifetime) : 1;
    color.a *= std::clamp(fading, 0.0f, 1.0f);
    for (const vec2 corner : corners) {
      vertices.push_back(
          transform().InverseTransformPoint(particle.position + right * corner.x + up * corner.y));
      // With 4 pictures, picture 2 covers u from 0.5 to 0.75.
      uv.emplace_back(left + (corner.x + 1) * 0.5f * pictureWidth, (corner.y + 1) * 0.5f);
      colors.push_back(color);
    }
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(first + i);
  }
  // The old triangles go first, so that they never refer to vertices which a shorter new list no
  // longer has.
  mesh.SetIndices({});
  mesh.SetVertices(std::move(vertices));
  mesh.SetUV(std::move(uv));
  mesh.SetColors(std::move(colors));
  mesh.SetIndices(std::move(indices));
}

void ParticleSystem::Awake() {
  particles_.clear();  // a copy of a playing system starts with none of its particles
  // A mesh of its own keeps a copied system from writing into the original's quads.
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
  // Without a main camera the mesh keeps the quads of the last build.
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
      .Field("startColors", &ParticleSystem::startColors)
      .Field("startSizeSpread", &ParticleSystem::startSizeSpread)
      .Field("startSpeedSpread", &ParticleSystem::startSpeedSpread)
      .Field("spinSpeed", &ParticleSystem::spinSpeed)
      .Field("pictures", &ParticleSystem::pictures)
      .Field("fadeOut", &ParticleSystem::fadeOut)
      .Field("drag", &ParticleSystem::drag)
      .Field("gravityModifier", &ParticleSystem::gravityModifier)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("coneAngle", &ParticleSystem::coneAngle)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("material", &ParticleSystem::material);
}

}  // namespace Engine
