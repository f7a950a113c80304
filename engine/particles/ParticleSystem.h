// A particle system: emits particles from its object along its forward axis (+z) in a cone, moves
// them in world space under gravity and drag in game time, and draws them as camera-facing quads
// through the mesh renderer on the same object (added with the system's material when missing). A
// particle may take one colour of a list, a size and speed with some spread, a spin and one picture of
// a strip of pictures side by side in the texture (confetti), and fade out at its end. Emission is a
// burst when playing starts plus a rate per second while it plays; Emit adds particles at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Engine {

class TypeRegistry;

struct Particle {
  vec3 position{0};  // world space
  vec3 velocity{0};  // world units per second
  Color color = kWhite;
  float size = 1;  // world units, the quad's side
  float age = 0;   // seconds
  float lifetime = 1;
  float angle = 0;  // degrees about the line of sight
  float spin = 0;   // degrees per second
  int picture = 0;  // which picture of the texture's strip
};

class ParticleSystem final : public ComponentOf<ParticleSystem> {
 public:
  float duration = 1;    // seconds of emission per play
  bool looping = false;  // emission starts again after each duration
  bool playOnAwake = true;
  float startLifetime = 1;  // seconds
  float startSpeed = 2;     // world units per second
  float startSize = 0.1f;   // world units
  Color startColor = kWhite;
  std::vector<Color> startColors;  // when not empty, each particle takes one of them at random instead
  float startSizeSpread = 0;       // 0 to 1: sizes from startSize × (1 - spread) up to startSize
  float startSpeedSpread = 0;      // 0 to 1: speeds from startSpeed × (1 - spread) up to startSpeed
  float spinSpeed = 0;             // most degrees per second a particle turns, either way, from any angle
  int pictures = 1;                // pictures side by side in the texture; each particle shows one
  float fadeOut = 0;               // share of its lifetime at the end over which a particle fades
  float drag = 0;                  // share of its speed a particle loses per second
  float gravityModifier = 0;       // 1: the scene's gravity, 9.81 units/s² down
  float emissionRate = 10;         // particles per second while playing
  int burstCount = 0;              // particles at the start of each play
  float coneAngle = 25;            // degrees from the forward axis
  int maxParticles = 200;
  std::shared_ptr<Material> material;

  void Play();
  // Stops emitting; the particles alive fade out their lifetimes.
  void Stop();
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances the simulation by `seconds`; Update calls it with the frame's game time.
  void Simulate(float seconds);
  // The quads of the live particles facing a viewer with these world axes, in the object's space.
  void BuildQuads(const vec3& cameraRight, const vec3& cameraUp, Mesh& mesh) const;

  static void Register(TypeRegistry& types);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  Particle NewParticle() const;

  std::vector<Particle> particles_;
  std::shared_ptr<Mesh> mesh_;
  float playTime_ = 0;      // seconds into the current duration
  float emissionDebt_ = 0;  // fractional particles owed by the rate
  bool playing_ = false;
};

}  // namespace Engine
