#include "engine/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

class ParticleSystemTest : public EngineFixture {
 protected:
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
    EXPECT_NEAR(glm::length(particle.velocity), 2.0f, 1e-4f);
    EXPECT_GT(particle.velocity.z, 0.0f);  // within the cone around forward
  }
  Step(0.5f);
  EXPECT_EQ(system.particleCount(), 10);
  Step(0.5f);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, TheStartColourCanBeReadAndChangedBetweenBursts) {
  ParticleSystem& system = MakeSystem();
  const Color previous = system.startColor;
  system.startColor = Color(0.2f, 0.4f, 0.6f, previous.a);
  system.Emit(1);
  EXPECT_EQ(system.particles().back().color, Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
  ParticleSystem& system = MakeSystem();
  system.startSpeed = 0;
  system.gravityModifier = 1;
  system.Emit(1);
  Step(0.5f);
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
  Step(0.1f, 5);
  EXPECT_EQ(system.particleCount(), 10);
  EXPECT_FALSE(system.isPlaying());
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
  camera->transform().SetLocalEulerAngles(vec3(0, 90, 0));
  ParticleSystem& system = MakeSystem(true);
  system.burstCount = 0;
  system.startSpeed = 0;
  system.startSize = 2;
  system.Emit(3);
  Step();
  const MeshRenderer* renderer = system.gameObject().GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_TRUE(renderer->mesh);
  EXPECT_EQ(renderer->mesh->vertexCount(), 12);
  EXPECT_EQ(renderer->mesh->triangleCount(), 6);
  // The camera looks along +x, so every quad lies in the y-z plane, 2 units wide.
  for (const vec3& corner : renderer->mesh->vertices()) {
    EXPECT_NEAR(corner.x, 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(corner.z), 1.0f, 1e-4f);
  }
  EXPECT_TRUE(renderer->mesh->Problem().empty());
}

}  // namespace
}  // namespace Engine::Testing
