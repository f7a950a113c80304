/*
 * Builds the JSON of the pet skins: one template per pet, put together from stretched balls,
 * capsules and cones, and one lit material per palette colour. Files() walks the pet numbers and
 * hands each row of the look table to PetTemplate, which wraps the figure from Body in a root that
 * carries the animator, pet and collider components. Body places what the pets share, then calls
 * the row's extras function to append ears, tails or beaks to the same list. Parts name their
 * colours by plain strings, so a colour used by a part must also stand in the palette, or the
 * template refers to a material that is not made.
 */
#include "tools/models/PetModels.h"

#include "engine/serialize/MaterialFile.h"
#include "game/customization/Pet.h"
#include "game/customization/SkinNames.h"
#include "tools/models/ModelParts.h"

namespace {

using namespace ModelParts;
using Engine::vec3;

// Gives the name without the extension, as templates refer to it; Files() appends the extension to
// the same name, so reference and file agree.
std::string Material(const std::string& name) {
  return std::string(PetModels::kFolder) + "/Materials/" + name;
}

// A unit sphere stretched to the half-sizes `radii`.
json Blob(const std::string& name, const std::string& color, vec3 position, vec3 radii,
          vec3 rotation = vec3(0)) {
  // The ball's radius is 0.5, so the scale is twice the half-size: 0.31 gives a scale of 0.62, and
  // 0.5 * 0.62 is 0.31 again.
  return Part(name, Sphere(0.5), {Material(color)}, {position, rotation, radii * 2.0f});
}

// A pair of parts mirrored across the pet's middle: `make` builds the right one at x = +1.
template <class Make>
void Mirrored(json& parts, const Make& make) {
  // `make` has to multiply its sideways offset and its roll about z by the sign; an unsigned roll
  // would lean both sides the same way. The cat's ears get -22 degrees on the right and 22 on the
  // left.
  parts.push_back(make("Right", 1.0f));
  parts.push_back(make("Left", -1.0f));
}

// The strings are names from kColors. Only `nose` may be null, which leaves the shared nose out;
// `extras` is called unchecked, so each row needs one.
struct PetLook {
  const char* body;
  const char* head;
  const char* belly;
  const char* feet;
  const char* nose;
  vec3 eye;  // the right eye's centre; the head is a round ball about (0, 0.78, 0)
  void (*extras)(json& parts);
};

// Each layer reaches further along -z than the one behind it, or it would be hidden: the white
// ends at -0.04, the pupil at -0.055, the glint at -0.073. The glint's offset is signed against
// the side, so both glints sit towards the pet's middle.
void Eyes(json& parts, vec3 eye) {
  Mirrored(parts, [&](const std::string& side, float x) {
    const vec3 at(eye.x * x, eye.y, eye.z);
    return Group("Eye" + side,
                 json::array({Blob("White", "White", vec3(0), vec3(0.075f, 0.085f, 0.04f)),
                              Blob("Pupil", "Ink", vec3(0, -0.01f, -0.03f), vec3(0.05f, 0.06f, 0.025f)),
                              Blob("Glint", "White", vec3(-0.02f * x, 0.025f, -0.055f), vec3(0.018f))}),
                 {at});
  });
}

// The pet faces -z and stands on y = 0: a foot's centre at 0.04 less its half-height of 0.04. The
// torso's top at 0.58 overlaps the head's bottom at 0.47, so no gap shows between them.
json Body(const PetLook& look) {
  json parts = json::array();
  parts.push_back(Blob("Torso", look.body, vec3(0, 0.3f, 0.02f), vec3(0.31f, 0.28f, 0.29f)));
  parts.push_back(Blob("Belly", look.belly, vec3(0, 0.27f, -0.17f), vec3(0.2f, 0.19f, 0.12f)));
  parts.push_back(Blob("Head", look.head, vec3(0, 0.78f, 0), vec3(0.34f, 0.31f, 0.31f)));
  Eyes(parts, look.eye);
  Mirrored(parts, [&](const std::string& side, float x) {
    return Blob("Cheek" + side, "Blush", vec3(0.21f * x, 0.7f, -0.235f), vec3(0.05f, 0.03f, 0.02f));
  });
  Mirrored(parts, [&](const std::string& side, float x) {
    return Blob("Foot" + side, look.feet, vec3(0.13f * x, 0.04f, -0.12f), vec3(0.07f, 0.04f, 0.09f));
  });
  if (look.nose)
    parts.push_back(Blob("Nose", look.nose, vec3(0, 0.74f, -0.305f), vec3(0.03f, 0.022f, 0.02f)));
  // Extras share this list and its coordinates, so their positions are measured from the ground
  // and must follow if the head or torso above is moved.
  look.extras(parts);
  return Group(PetModels::kBody, std::move(parts));
}

// A cylinder with a top radius of 0 is a cone, which makes the pointed ears.
void CatExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Group(
        "Ear" + side,
        json::array({Part("Outer", Cylinder(0.09, 0, 0.17), {Material("Tangerine")}),
                     Part("Inner", Cylinder(0.05, 0, 0.1), {Material("Blush")}, {vec3(0, -0.02f, -0.045f)})}),
        {vec3(0.19f * x, 1.1f, 0.0f), vec3(0, 0, -22 * x)});
  });
  parts.push_back(Part("Tail", Capsule(0.045, 0.38), {Material("Tangerine")},
                       {vec3(0.2f, 0.36f, 0.28f), vec3(35, 0, -30)}));
}

// The muzzle's front lies at z = -0.33, beyond the shared nose's reach of -0.325, so the dog's row
// has a null nose and a further one is set here, ending at -0.35.
void DogExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Ear" + side, "Chocolate", vec3(0.31f * x, 0.8f, 0.02f), vec3(0.07f, 0.17f, 0.05f),
                vec3(0, 0, 18 * x));
  });
  parts.push_back(Blob("Muzzle", "Cream", vec3(0, 0.7f, -0.25f), vec3(0.13f, 0.085f, 0.08f)));
  parts.push_back(Blob("DogNose", "Ink", vec3(0, 0.745f, -0.325f), vec3(0.04f, 0.03f, 0.025f)));
  parts.push_back(
      Part("Tail", Capsule(0.04, 0.24), {Material("Cocoa")}, {vec3(0, 0.34f, 0.32f), vec3(45, 0, 0)}));
}

void BunnyExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Group("Ear" + side,
                 json::array({Part("Outer", Capsule(0.065, 0.42), {Material("Cloud")}),
                              Part("Inner", Capsule(0.035, 0.3), {Material("Blush")},
                                   {vec3(0, 0, -0.04f), vec3(0), vec3(1, 1, 0.5f)})}),
                 {vec3(0.11f * x, 1.22f, 0.03f), vec3(0, 0, -8 * x)});
  });
  parts.push_back(Blob("Tail", "White", vec3(0, 0.24f, 0.3f), vec3(0.09f)));
}

// The beak's cone stands along +y until the turn of -90 degrees about x points it along -z. It
// runs from z = -0.275 to -0.385, so its base is sunk in the head.
void ChickExtras(json& parts) {
  parts.push_back(Part("Beak", Cylinder(0.055, 0, 0.11), {Material("Orange")},
                       {vec3(0, 0.73f, -0.33f), vec3(-90, 0, 0)}));
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Wing" + side, "Sunflower", vec3(0.29f * x, 0.33f, 0), vec3(0.05f, 0.13f, 0.1f),
                vec3(0, 0, 25 * x));
  });
  parts.push_back(
      Part("Tuft", Capsule(0.025, 0.16), {Material("Sunflower")}, {vec3(0.02f, 1.12f, 0), vec3(0, 0, -15)}));
  parts.push_back(Part("Tuft2", Capsule(0.02, 0.12), {Material("Sunflower")},
                       {vec3(-0.04f, 1.1f, 0.02f), vec3(0, 0, 25)}));
}

// The bumps carry the eyes, which this row raises to y = 1.02 at the same 0.14 to the side; change
// both together. The smile is an upright capsule rolled by 90 degrees to lie across the face.
void FrogExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("EyeBump" + side, "Mint", vec3(0.14f * x, 0.99f, -0.08f), vec3(0.11f, 0.1f, 0.1f));
  });
  parts.push_back(
      Part("Smile", Capsule(0.012, 0.2), {Material("Ink")}, {vec3(0, 0.7f, -0.3f), vec3(0, 0, 90)}));
}

void PenguinExtras(json& parts) {
  // A dark hood over the back and top of a light head leaves a light face in front.
  parts.push_back(Blob("Hood", "Charcoal", vec3(0, 0.8f, 0.07f), vec3(0.35f, 0.325f, 0.3f)));
  parts.push_back(
      Part("Beak", Cylinder(0.05, 0, 0.1), {Material("Orange")}, {vec3(0, 0.73f, -0.33f), vec3(-90, 0, 0)}));
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Flipper" + side, "Charcoal", vec3(0.3f * x, 0.32f, 0), vec3(0.05f, 0.17f, 0.1f),
                vec3(0, 0, 20 * x));
  });
}

// The patches end at z = -0.297 and the eye whites at -0.325, so the eyes stay in front of them.
void PandaExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Ear" + side, "Ink", vec3(0.23f * x, 1.03f, 0.03f), vec3(0.085f, 0.085f, 0.05f));
  });
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Patch" + side, "Ink", vec3(0.12f * x, 0.8f, -0.262f), vec3(0.1f, 0.12f, 0.035f),
                vec3(0, 0, -25 * x));
  });
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Arm" + side, "Ink", vec3(0.27f * x, 0.35f, -0.08f), vec3(0.08f, 0.12f, 0.09f),
                vec3(0, 0, 20 * x));
  });
}

void HamsterExtras(json& parts) {
  Mirrored(parts, [](const std::string& side, float x) {
    return Group("Ear" + side,
                 json::array({Blob("Outer", "Honey", vec3(0), vec3(0.08f, 0.08f, 0.035f)),
                              Blob("Inner", "Blush", vec3(0, 0, -0.02f), vec3(0.05f, 0.05f, 0.02f))}),
                 {vec3(0.21f * x, 1.03f, 0.02f)});
  });
  Mirrored(parts, [](const std::string& side, float x) {
    return Blob("Puff" + side, "Cream", vec3(0.17f * x, 0.68f, -0.2f), vec3(0.12f, 0.09f, 0.09f));
  });
}

// The row's place is the pet's number less one, so reordering rows swaps the models between pets.
// A new pet needs a row here, since a missing one would be filled with null pointers.
const PetLook kPets[SkinNames::kPetsCount - 1] = {
    // pet 0 is no pet
    {"Tangerine", "Tangerine", "Cloud", "Tangerine", "Blush", vec3(0.12f, 0.82f, -0.28f), CatExtras},
    {"Cocoa", "Cocoa", "Cream", "Chocolate", nullptr, vec3(0.12f, 0.85f, -0.27f), DogExtras},
    {"Cloud", "Cloud", "White", "Cloud", "Blush", vec3(0.12f, 0.82f, -0.28f), BunnyExtras},
    {"Sunflower", "Sunflower", "Butter", "Orange", nullptr, vec3(0.12f, 0.84f, -0.28f), ChickExtras},
    {"Mint", "Mint", "LightMint", "Mint", nullptr, vec3(0.14f, 1.02f, -0.2f), FrogExtras},
    {"Charcoal", "Cloud", "Cloud", "Orange", nullptr, vec3(0.12f, 0.83f, -0.28f), PenguinExtras},
    {"Cloud", "Cloud", "Cloud", "Ink", "Ink", vec3(0.12f, 0.81f, -0.285f), PandaExtras},
    {"Honey", "Honey", "Cream", "Blush", "Blush", vec3(0.12f, 0.84f, -0.28f), HamsterExtras},
};

const std::pair<const char*, const char*> kColors[] = {
    {"Tangerine", "#FFA94D"}, {"Cocoa", "#A47551"},    {"Chocolate", "#7D5638"}, {"Cream", "#FFF1DC"},
    {"Cloud", "#F1F3F5"},     {"White", "#FFFFFF"},    {"Blush", "#F783AC"},     {"Ink", "#343A40"},
    {"Sunflower", "#FFD43B"}, {"Butter", "#FFEC99"},   {"Orange", "#FF922B"},    {"Mint", "#69DB7C"},
    {"LightMint", "#B2F2BB"}, {"Charcoal", "#495057"}, {"Honey", "#F2B66D"},
};

json PetTemplate(const std::string& name, const PetLook& look) {
  json triggers = json::array();
  // Trigger numbers start at 1: the first clip, Squash, gets the trigger name ending in 1, Spin
  // the one ending in 3.
  for (size_t i = 0; i < PetModels::ClickClips().size(); ++i) {
    triggers.push_back(
        {{"name", Pet::kClickedTrigger + std::to_string(i + 1)}, {"clip", PetModels::ClickClips()[i]}});
  }
  json pet = Group(name, json::array({Body(look)}));
  // The animator is on the root itself, so `myAnimator` is just the root's name. The click count
  // comes from the same list as the triggers, which keeps the two equal. The collider spans y from
  // -0.025 to 1.125 for each pet, so the bunny's ears, centred at 1.22, stand above it.
  pet["components"] = {
      {{"type", "Animator"}, {"triggers", triggers}, {"defaultClip", PetModels::kIdleClip}},
      {{"type", "Pet"}, {"myAnimator", name}, {"clickAnimationsCount", PetModels::ClickClips().size()}},
      {{"type", "BoxCollider"}, {"center", {0, 0.55, 0}}, {"size", {0.75, 1.15, 0.75}}}};
  return {{"objects", {pet}}};
}

}  // namespace

const std::vector<std::string>& PetModels::ClickClips() {
  static const std::vector<std::string> clips{"Pets/Clips/Squash", "Pets/Clips/Hop", "Pets/Clips/Spin"};
  return clips;
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> PetModels::Files() {
  std::vector<std::pair<std::string, json>> files;
  const std::string folder = std::string(kFolder) + "/";
  // No pet: the skinner clears instead of loading it, but the name must still name a model.
  const std::string none = SkinNames::Pet(0);
  // One bare object, with no body, animator or collider.
  files.emplace_back(folder + none + ".template.json", json{{"objects", {{{"name", none}}}}});
  for (int i = 1; i < SkinNames::kPetsCount; ++i) {
    const std::string name = SkinNames::Pet(i);
    files.emplace_back(folder + name + ".template.json", PetTemplate(name, kPets[i - 1]));
  }
  for (const auto& [name, hex] : kColors)
    files.emplace_back(Material(name) + Engine::MaterialFile::kExtension, LitMaterial(hex));
  return files;
}
