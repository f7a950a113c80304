// Test types for the content loader: a component with a field of every supported kind, a record, an
// enum and a data asset, registered once in the global registry.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serialize/Template.h"

namespace Engine::Testing {

enum class Mood { Calm = 0, Happy = 1, Grumpy = 4 };

struct Range {
  float min = 0;
  float max = 1;
};

class Notes final : public DataAsset {
 public:
  std::string text = "none";
  std::vector<Range> ranges;
};

class Probe : public ComponentOf<Probe> {
 public:
  int count = 3;
  float speed = 1.5f;
  bool on = true;
  std::string label = "default";
  vec3 offset{0};
  vec4 tint{1};
  quat turn{1, 0, 0, 0};
  Mood mood = Mood::Calm;
  std::vector<int> numbers;
  Range range;
  std::vector<Range> ranges;
  Ref<GameObject> target;
  Ref<Probe> other;
  std::vector<Ref<GameObject>> targets;
  std::shared_ptr<Template> spawn;
  std::shared_ptr<Notes> notes;
  bool targetSetAtAwake = false;
  Event<> poked;
  IntEvent counted;  // its argument is not passed on to the calls

  // Methods that events in content files call.
  void Poke() { ++pokes; }
  void Add(int amount) { total += amount; }
  void Scale(float factor) { factorSeen = factor; }
  void Say(const std::string& word) { said = word; }
  int pokes = 0;
  int total = 0;
  float factorSeen = 0;
  std::string said;

  static void Register();

 protected:
  void Awake() override { targetSetAtAwake = static_cast<bool>(target); }
};

// A component that only inherits its fields and methods.
class DerivedProbe final : public ComponentOf<DerivedProbe, Probe> {};

}  // namespace Engine::Testing
