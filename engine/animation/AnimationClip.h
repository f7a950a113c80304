// A named clip of keyframed values over a length of time: local position, rotation (Euler degrees) and
// scale of objects, their active flags, and numeric fields of their components (a colour, a fill).
// Read from "<name>.anim.json"; shared by the players that play it, never changed by them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace Engine {

class AssetDatabase;
class GameObject;
class TypeRegistry;

enum class KeyInterpolation { Linear, Smooth, Step };

struct AnimationKey {
  float time = 0;            // seconds from the clip's start
  std::vector<float> value;  // one to four numbers (a bool is 0 or 1)
};

// One animated property of one object of the animated hierarchy.
struct AnimationCurveBinding {
  std::string path;      // from the animated object: "" itself, "Body/Lid" a descendant
  std::string property;  // "position", "rotation", "scale", "active" or "<Component>.<field>"
  KeyInterpolation interpolation = KeyInterpolation::Linear;
  std::vector<AnimationKey> keys;  // in time order

  // The value at `time` (held before the first key and after the last).
  std::vector<float> Sample(float time) const;
};

class AnimationClip final : public Asset {
 public:
  std::string clipName;  // what players call it by ("ColorChange")
  float length = 1;      // seconds
  bool loop = false;
  std::vector<AnimationCurveBinding> curves;

  // Sets every curve's value at `time` on `root` and the objects below it.
  void SampleInto(GameObject& root, float time) const;

  static void Register(AssetDatabase& assets);
  static void RegisterFields(TypeRegistry& types);
};

}  // namespace Engine
