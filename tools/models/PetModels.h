// The pets of the content folder, "Pets/Pet_0" to "Pets/Pet_8", with their materials: pet 0 is no pet
// (an empty model); pets 1 to 8 (cat, dog, bunny, chick, frog, penguin, panda, hamster) are small round
// creatures of spheres, cones and capsules with big eyes, sitting on their local origin and facing -z.
// Each carries Pet, an Animator whose triggers "Clicked_1" to "Clicked_3" play the reaction clips of
// content/Pets/Clips on its "Body", and a box collider that takes the taps. Describes files only.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "nlohmann/json.hpp"

struct PetModels {
  static constexpr const char* kFolder = "Pets";
  static constexpr const char* kBody = "Body";  // the object the clips move
  static constexpr double kHeight = 1.2;        // about, ears included

  // The reaction clips, index 0 for "Clicked_1"; the idle loop plays between them.
  static const std::vector<std::string>& ClickClips();
  static constexpr const char* kIdleClip = "Pets/Clips/Idle";

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files();
};
