/*
 * Emits particles, moves time on and compares counts, motion and the generated mesh with worked
 * values. The fixture's systems start with an emission rate of zero, so a test has to call Emit,
 * or set a burst or rate itself, to get a known number. Time moves either through Step, which runs
 * the scene, or through Simulate, called on the system itself. What is drawn is read back from the
 * MeshRenderer found on the system's own object.
 */
#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
  // Makes a system with plain, predictable values: one second of life, speed 2 and no steady
  // emission. The construction scope stays open until the return, so the component is added and
  // its fields are set before the scope closes.
  ParticleSystem& MakeSystem(bool playOnAwake = false) {
    GameObject* object = scene().CreateObject("Burst");
    Scene::ConstructionScope scope(scene());
    ParticleSystem* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = playOnAwake;
    system->startLifetime = 1;
    system->startSpeed = 2;
    system->emissionRate = 0;
    return *system;
  }
};

TEST_F(ParticleSystemTest, EmitsWithTheStartValuesAndLetsThemGoAfterTheirLifetime) {
  ParticleSystem& system = MakeSystem();
  system.startColor = Color(1, 0, 0, 0.5f);
  system.startSize = 0.3f;
  system.Emit(10);
  ASSERT_EQ(system.particleCount(), 10);
  for (const Particle& particle : system.particles()) {
    EXPECT_EQ(particle.color, Color(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(particle.size, 0.3f);
    // The direction varies within the cone, so the checks use its length and the sign of z rather
    // than an exact vector.
    EXPECT_NEAR(glm::length(particle.velocity), 2.0f, 1e-4f);
    EXPECT_GT(particle.velocity.z, 0.0f);  // within the cone around forward
  }
  Step(0.5f);
  EXPECT_EQ(system.particleCount(), 10);
  // The two halves add up to exactly the lifetime of 1, so a particle is gone on reaching its
  // lifetime, not one step later.
  Step(0.5f);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheStartColourCanBeReadAndChangedBetweenBursts) {
  ParticleSystem& system = MakeSystem();
  const Color previous = system.startColor;
  system.startColor = Color(0.2f, 0.4f, 0.6f, previous.a);
  system.Emit(1);
  // The expected alpha of 1 comes from the default start colour, carried over through previous.a.
  EXPECT_EQ(system.particles().back().color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem& system = MakeSystem();
  system.startSpeed = 0;
  system.gravityModifier = 1;
  system.Emit(1);
  Step(0.5f);
  // With no start speed gravity is the sole source of motion: 9.81 × 0.5 = 4.905 units a second
  // downwards after half a second.
  EXPECT_NEAR(system.particles()[0].velocity.y, -9.81f * 0.5f, 1e-3f);
  EXPECT_LT(system.particles()[0].position.y, 0.0f);
}

TEST_F(ParticleSystemTest, PlayingBurstsThenEmitsAtItsRateForItsDuration) {
  ParticleSystem& system = MakeSystem();
  system.burstCount = 5;
  system.emissionRate = 10;
  system.duration = 0.45f;
  system.startLifetime = 10;
  system.Play();
  EXPECT_TRUE(system.isPlaying());
  EXPECT_EQ(system.particleCount(), 5);
  // Five steps make 0.5 s, just past the duration of 0.45 s. At 10 a second they add five
  // particles to the burst's five, and the long lifetime keeps the early ones in the count.
  Step(0.1f, 5);
  EXPECT_EQ(system.particleCount(), 10);
  EXPECT_FALSE(system.isPlaying());
  // Another half second adds nothing, as the duration is over.
  Step(0.1f, 5);
  EXPECT_EQ(system.particleCount(), 10);
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsMaximum) {
  ParticleSystem& system = MakeSystem();
  system.maxParticles = 4;
  system.Emit(10);
  EXPECT_EQ(system.particleCount(), 4);
}

TEST_F(ParticleSystemTest, DrawsCameraFacingQuadsThroughItsMeshRenderer) {
  Camera* camera = scene().CreateObject("Camera")->AddComponent<Camera>();
  // A yaw of 90 degrees turns the view from +z to +x, so a quad built in the x-y plane without
  // regard to the camera would fail the corner checks below.
  camera->transform().SetLocalEulerAngles(vec3(0, 90, 0));
  ParticleSystem& system = MakeSystem(true);
  // No burst and no speed: the three particles emitted by hand are the whole count, and they stay
  // at the origin, which makes the corner positions exact.
  system.burstCount = 0;
  system.startSpeed = 0;
  system.startSize = 2;
  system.Emit(3);
  Step();
  const MeshRenderer* renderer = system.gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->mesh);
  // Three quads of four corners and two triangles give 12 vertices and 6 triangles.
  EXPECT_EQ(renderer->mesh->vertexCount(), 12);
  EXPECT_EQ(renderer->mesh->triangleCount(), 6);
  // The camera looks along +x, so every quad lies in the y-z plane, 2 units wide.
  for (const vec3& corner : renderer->mesh->vertices()) {
    EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
    // The start size is the full width, so a corner lies half of it, 1 unit, from the centre.
    EXPECT_NEAR(std::abs(corner.z), 1.0f, 1e-4f);
  }
  EXPECT_TRUE(renderer->mesh->Problem().empty());
}

// Confetti: each piece takes a colour of the list, a size and speed within their spreads, one of the
// texture's pictures, and turns as it flies; near its end it fades out, and drag slows it.
TEST_F(ParticleSystemTest, ConfettiTakesColoursSizesPicturesAndSpinsAndFadesAtItsEnd) {
  Camera* camera = scene().CreateObject("Camera")->AddComponent<Camera>();
  camera->transform().SetLocalEulerAngles(vec3(0, 90, 0));
  ParticleSystem& system = MakeSystem(true);
  system.burstCount = 0;
  const std::vector<Color> palette = {Color::FromHex("#FF7B6B"), Color::FromHex("#4DABF7")};
  system.startColors = palette;
  system.startSize = 0.2f;
  // A spread takes a share off the start value and adds nothing: 0.5 of 0.2 gives sizes from 0.1
  // to 0.2, and 0.5 of speed 2 gives speeds from 1 to 2.
  system.startSizeSpread = 0.5f;
  system.startSpeed = 2;
  system.startSpeedSpread = 0.5f;
  system.spinSpeed = 180;
  system.pictures = 4;
  system.startLifetime = 1;
  system.fadeOut = 0.5f;
  system.drag = 1;
  system.Emit(60);
  std::set<int> pictures;
  for (const Particle& p : system.particles()) {
    EXPECT_TRUE(p.color == palette[0] || p.color == palette[1]);
    EXPECT_GE(p.size, 0.1f - 1e-6f);
    EXPECT_LE(p.size, 0.2f + 1e-6f);
    EXPECT_GE(glm::length(p.velocity), 1 - 1e-4f);
    EXPECT_LE(glm::length(p.velocity), 2 + 1e-4f);
    EXPECT_LE(std::abs(p.spin), 180.0f);
    pictures.insert(p.picture);
  }
  EXPECT_EQ(pictures.size(), 4u);
  // Copied by value, since Simulate changes the particles and a reference would show the new state
  // on both sides of the comparison.
  const Particle first = system.particles().front();
  system.Simulate(0.25f);
  const Particle& later = system.particles().front();
  EXPECT_NEAR(later.angle, first.angle + first.spin * 0.25f, 1e-3f);
  // Drag works linearly over the step: 1 - 1 × 0.25 = 0.75 of the speed is left.
  EXPECT_NEAR(glm::length(later.velocity), glm::length(first.velocity) * 0.75f, 1e-3f) << "drag";
  Step();
  const MeshRenderer* renderer = system.gameObject().GetComponent<MeshRenderer>();
  EXPECT_FLOAT_EQ(renderer->mesh->colors().front().a, 1.0f) << "not faded before its last half";
  system.Simulate(0.5f);  // some three quarters through its life: about half faded
  Step();
  // The lifetime is 1, so 1 - age is the share of life left. Alpha falls in proportion over the
  // last half: with 0.25 left it is 0.25 / 0.5 = 0.5.
  const float left = 1 - system.particles().front().age;
  EXPECT_NEAR(renderer->mesh->colors().front().a, left / 0.5f, 1e-4f);
  EXPECT_LT(renderer->mesh->colors().front().a, 0.6f);
  const float u = renderer->mesh->uv().front().x;
  EXPECT_LE(u, 1.0f);
  // Four pictures side by side start at u = 0, 0.25, 0.5 and 0.75, so u × 4 must be a whole
  // number.
  EXPECT_NEAR(std::fmod(u * 4, 1.0f), 0, 1e-4f) << "a picture's left edge";
}

}  // namespace
}  // namespace Engine::Testing
