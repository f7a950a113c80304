#include "tools/models/RoomObjectModels.h"

#include <cmath>

#include "engine/serialize/MaterialFile.h"
#include "tools/models/ModelParts.h"

namespace {

using namespace ModelParts;
using Engine::vec2;
using Engine::vec3;

using Materials = std::vector<std::string>;
using PartsMaker = json (*)();

Materials Paint(const std::string& color) {
  return RoomObjectModels::Paint(color);
}

// The legs of a piece of furniture, one under each corner at (±x, ±z), `height` tall and tapering.
void AddLegs(json& parts, float x, float z, float height, float radius) {
  int leg = 0;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      parts.push_back(Part("Leg" + std::to_string(++leg), Cylinder(radius, radius * 0.7, height, 12),
                           Paint("Walnut"), {vec3(sx * x, height / 2, sz * z)}));
    }
  }
}

// Skin 0: a classic floor lamp, a sunflower drum shade with cloud trims on a walnut stem.
json DrumLamp() {
  return json::array({
      Part("Base", RoundedCylinder(0.2, 0.06, 0.025), Paint("Walnut"), {vec3(0, 0.03f, 0)}),
      Part("Stem", Cylinder(0.028, 0.028, 1.14, 12), Paint("Walnut"), {vec3(0, 0.63f, 0)}),
      Part("Shade", Cylinder(0.27, 0.21, 0.34), Paint("Sunflower"), {vec3(0, 1.36f, 0)}),
      Part("LowerTrim", Ring(0.27, 0.03), Paint("Cloud"), {vec3(0, 1.195f, 0)}),
      Part("UpperTrim", Ring(0.21, 0.03), Paint("Cloud"), {vec3(0, 1.525f, 0)}),
      Part("Finial", Sphere(0.035, 12), Paint("Walnut"), {vec3(0, 1.56f, 0)}),
  });
}

// The dome's outline: a squashed quarter circle from its rim up to its crown.
std::vector<vec2> DomeProfile(float radius, float rise) {
  std::vector<vec2> profile{{0, 0}, {radius, 0}};
  for (int k = 1; k <= 8; ++k) {
    const float a = glm::radians(11.25f * k);
    profile.emplace_back(radius * std::cos(a), rise * std::sin(a));
  }
  return profile;
}

// Skin 1: a low mushroom lamp, a wide coral dome on a cloud stem with a coral foot and collar.
json DomeLamp() {
  return json::array({
      Part("Base", RoundedCylinder(0.22, 0.09, 0.04), Paint("Coral"), {vec3(0, 0.045f, 0)}),
      Part("Stem", Cylinder(0.036, 0.036, 1.0, 12), Paint("Cloud"), {vec3(0, 0.59f, 0)}),
      Part("Collar", RoundedCylinder(0.065, 0.06, 0.025, 16), Paint("Coral"), {vec3(0, 0.62f, 0)}),
      Part("Dome", Lathe(DomeProfile(0.33f, 0.26f), 24), Paint("Coral"), {vec3(0, 1.08f, 0)}),
      Part("Rim", Ring(0.33, 0.04), Paint("Cloud"), {vec3(0, 1.08f, 0)}),
      Part("Knob", Sphere(0.045, 12), Paint("Sunflower"), {vec3(0, 1.35f, 0)}),
  });
}

// Skin 2: a paper lantern, a mint globe with teal ribs on three splayed cocoa legs.
json LanternLamp() {
  json parts = json::array();
  const float tilt = 10.5f, length = 1.2f, middle = 0.17f;
  for (int leg = 0; leg < 3; ++leg) {
    const float turn = 120.0f * leg, a = glm::radians(turn);
    const vec3 at(-middle * std::sin(a), length / 2 - 0.01f, -middle * std::cos(a));
    parts.push_back(Part("Leg" + std::to_string(leg + 1), Capsule(0.028, length, 12), Paint("Cocoa"),
                         {at, vec3(tilt, turn, 0)}));
  }
  parts.push_back(Part("Hub", RoundedCylinder(0.075, 0.07, 0.03, 16), Paint("Walnut"), {vec3(0, 1.2f, 0)}));
  const float radius = 0.26f, centre = 1.46f;
  parts.push_back(Part("Globe", Sphere(radius), Paint("Mint"), {vec3(0, centre, 0)}));
  int rib = 0;
  for (const float y : {-0.16f, -0.08f, 0.0f, 0.08f, 0.16f}) {
    const double ring = std::sqrt(radius * radius - y * y);
    parts.push_back(
        Part("Rib" + std::to_string(++rib), Ring(ring, 0.022), Paint("Teal"), {vec3(0, centre + y, 0)}));
  }
  parts.push_back(
      Part("Cap", Cylinder(0.07, 0.05, 0.05, 16), Paint("Walnut"), {vec3(0, centre + radius, 0)}));
  return parts;
}

// Skin 0: a club armchair, plump periwinkle with a cloud seat cushion and a blush pillow.
json ClubArmchair() {
  json parts = json::array();
  AddLegs(parts, 0.37f, 0.31f, 0.12f, 0.035f);
  parts.push_back(
      RoundedBox("Base", vec3(0.92f, 0.26f, 0.8f), 0.07, Paint("Periwinkle"), {vec3(0, 0.25f, 0)}));
  parts.push_back(
      RoundedBox("Cushion", vec3(0.6f, 0.13f, 0.62f), 0.05, Paint("Cloud"), {vec3(0, 0.44f, -0.07f)}));
  parts.push_back(
      RoundedBox("Back", vec3(0.92f, 0.5f, 0.22f), 0.08, Paint("Periwinkle"), {vec3(0, 0.6f, 0.29f)}));
  for (const float x : {-0.375f, 0.375f}) {
    parts.push_back(RoundedBox(x < 0 ? "ArmLeft" : "ArmRight", vec3(0.17f, 0.34f, 0.8f), 0.07,
                               Paint("Periwinkle"), {vec3(x, 0.52f, 0)}));
  }
  parts.push_back(RoundedBox("Pillow", vec3(0.34f, 0.3f, 0.1f), 0.05, Paint("Blush"),
                             {vec3(0.08f, 0.64f, 0.14f), vec3(-12, 0, 8)}));
  return parts;
}

// The bowl's outline: a shallow round shell, its outside from the bottom up to a rolled rim and its
// inside back down.
std::vector<vec2> BowlProfile() {
  const float radius = 0.5f, depth = 0.34f, wall = 0.05f;
  std::vector<vec2> profile;
  for (int k = 0; k <= 6; ++k) {
    const float a = glm::radians(-90.0f + 15.0f * k);
    profile.emplace_back(radius * std::cos(a), depth * (1 + std::sin(a)));
  }
  for (int k = 1; k <= 4; ++k) {
    const float a = glm::radians(45.0f * k);
    profile.emplace_back(radius - wall / 2 + wall / 2 * std::cos(a), depth + wall / 2 * std::sin(a));
  }
  for (int k = 5; k >= 0; --k) {
    const float a = glm::radians(-90.0f + 15.0f * k);
    profile.emplace_back((radius - wall) * std::cos(a), wall + (depth - wall) * (1 + std::sin(a)));
  }
  return profile;
}

// Skin 1: a round bowl chair tipped towards the room, lilac with a puffy cloud cushion, on a foot.
json BowlArmchair() {
  json bowl = json::array({
      Part("Shell", Lathe(BowlProfile(), 28), Paint("Lilac")),
      Part("Cushion", Sphere(0.5), Paint("Cloud"), {vec3(0, 0.2f, 0), vec3(0), vec3(0.84f, 0.2f, 0.84f)}),
      Part("Pillow", Sphere(0.5), Paint("Blush"),
           {vec3(0, 0.32f, 0.24f), vec3(-60, 0, 0), vec3(0.4f, 0.14f, 0.26f)}),
  });
  return json::array({
      Part("Foot", RoundedCylinder(0.3, 0.05, 0.02), Paint("Walnut"), {vec3(0, 0.025f, 0)}),
      Part("Pedestal", Cylinder(0.09, 0.16, 0.16, 16), Paint("Walnut"), {vec3(0, 0.13f, 0)}),
      Group("Bowl", std::move(bowl), {vec3(0, 0.2f, 0.09f), vec3(-18, 0, 0)}),
  });
}

// Skin 2: a tall wingback on walnut legs, teal with a sunflower seat cushion.
json WingbackArmchair() {
  json parts = json::array();
  AddLegs(parts, 0.32f, 0.28f, 0.26f, 0.03f);
  parts.push_back(RoundedBox("Base", vec3(0.8f, 0.2f, 0.74f), 0.05, Paint("Teal"), {vec3(0, 0.36f, 0)}));
  parts.push_back(
      RoundedBox("Cushion", vec3(0.56f, 0.1f, 0.56f), 0.04, Paint("Sunflower"), {vec3(0, 0.5f, -0.08f)}));
  parts.push_back(RoundedBox("Back", vec3(0.8f, 0.66f, 0.16f), 0.07, Paint("Teal"),
                             {vec3(0, 0.78f, 0.3f), vec3(8, 0, 0)}));
  for (const float x : {-0.36f, 0.36f}) {
    const std::string side = x < 0 ? "Left" : "Right";
    parts.push_back(
        RoundedBox("Wing" + side, vec3(0.12f, 0.38f, 0.34f), 0.05, Paint("Teal"), {vec3(x, 0.9f, 0.14f)}));
    parts.push_back(
        Part("Arm" + side, Capsule(0.07, 0.72), Paint("Teal"), {vec3(x, 0.6f, -0.02f), vec3(90, 0, 0)}));
  }
  return parts;
}

// Skin 0: a bar stool, a round sunflower seat on four walnut legs joined by a foot ring.
json BarStool() {
  json parts = json::array();
  for (int leg = 0; leg < 4; ++leg) {
    const float a = glm::radians(45.0f + 90.0f * leg);
    parts.push_back(Part(
        "Leg" + std::to_string(leg + 1), Capsule(0.03, 0.86, 12), Paint("Walnut"),
        {vec3(0.17f * std::cos(a), 0.43f, 0.17f * std::sin(a)), vec3(5 * std::sin(a), 0, -5 * std::cos(a))}));
  }
  parts.push_back(Part("FootRing", Ring(0.19, 0.03), Paint("Walnut"), {vec3(0, 0.3f, 0)}));
  parts.push_back(Part("Seat", RoundedCylinder(0.25, 0.1, 0.04), Paint("Sunflower"), {vec3(0, 0.88f, 0)}));
  parts.push_back(Part("Cushion", RoundedCylinder(0.21, 0.05, 0.02), Paint("Coral"), {vec3(0, 0.945f, 0)}));
  return parts;
}

// Skin 1: a café chair, a mint seat and a round back on cloud legs.
json CafeChair() {
  json parts = json::array();
  AddLegs(parts, 0.19f, 0.19f, 0.5f, 0.03f);
  parts.push_back(RoundedBox("Seat", vec3(0.5f, 0.08f, 0.5f), 0.035, Paint("Mint"), {vec3(0, 0.53f, 0)}));
  for (const float x : {-0.17f, 0.17f}) {
    parts.push_back(Part(x < 0 ? "PostLeft" : "PostRight", Capsule(0.025, 0.36, 12), Paint("Walnut"),
                         {vec3(x, 0.72f, 0.21f)}));
  }
  parts.push_back(
      RoundedBox("Back", vec3(0.5f, 0.22f, 0.07f), 0.035, Paint("Mint"), {vec3(0, 0.87f, 0.22f)}));
  parts.push_back(Part("Heart", Sphere(0.05, 12), Paint("Coral"), {vec3(0, 0.87f, 0.18f)}));
  return parts;
}

// Skin 2: a step stool, two coral treads on stepped cocoa sides, the low step towards the room.
json StepStool() {
  json parts = json::array();
  for (const float x : {-0.22f, 0.22f}) {
    const std::string side = x < 0 ? "Left" : "Right";
    parts.push_back(
        RoundedBox("Low" + side, vec3(0.06f, 0.36f, 0.26f), 0.025, Paint("Cocoa"), {vec3(x, 0.18f, -0.13f)}));
    parts.push_back(
        RoundedBox("High" + side, vec3(0.06f, 0.76f, 0.28f), 0.025, Paint("Cocoa"), {vec3(x, 0.38f, 0.12f)}));
  }
  parts.push_back(
      RoundedBox("LowerStep", vec3(0.5f, 0.07f, 0.24f), 0.03, Paint("Coral"), {vec3(0, 0.38f, -0.13f)}));
  parts.push_back(
      RoundedBox("UpperStep", vec3(0.5f, 0.07f, 0.3f), 0.03, Paint("Coral"), {vec3(0, 0.78f, 0.1f)}));
  parts.push_back(
      Part("Grip", Capsule(0.035, 0.3), Paint("Sunflower"), {vec3(0, 0.63f, 0.24f), vec3(0, 0, 90)}));
  return parts;
}

struct ObjectSkins {
  RoomObjectModels::RoomObject object;
  PartsMaker skins[RoomObjectModels::kSkinsPerObject];
};

const ObjectSkins kObjects[] = {
    {{"Lamp", vec3(0.75f, 1.75f, 0.75f)}, {DrumLamp, DomeLamp, LanternLamp}},
    {{"Armchair", vec3(1.05f, 1.2f, 1.05f)}, {ClubArmchair, BowlArmchair, WingbackArmchair}},
    {{"Stool", vec3(0.6f, 1.0f, 0.65f)}, {BarStool, CafeChair, StepStool}},
};

// The art direction's palette, a darker wood and the pale blue of daylight through a window.
const std::pair<const char*, const char*> kColors[] = {
    {"Walnut", "#7D5638"},     {"Cocoa", "#A47551"},    {"Sunflower", "#FFD43B"}, {"Cloud", "#F1F3F5"},
    {"Coral", "#FF7B6B"},      {"Mint", "#69DB7C"},     {"Teal", "#38D9A9"},      {"Blush", "#F783AC"},
    {"Periwinkle", "#748FFC"}, {"Lilac", "#DA77F2"},    {"Sky", "#4DABF7"},       {"Tangerine", "#FFA94D"},
    {"Ink", "#343A40"},        {"Daylight", "#A5D8FF"},
};

}  // namespace

std::vector<std::string> RoomObjectModels::Paint(const std::string& color) {
  return {std::string(kFolder) + "/Materials/" + color};
}

const std::vector<RoomObjectModels::RoomObject>& RoomObjectModels::Objects() {
  static const std::vector<RoomObject> objects = [] {
    std::vector<RoomObject> list;
    for (const ObjectSkins& entry : kObjects) list.push_back(entry.object);
    return list;
  }();
  return objects;
}

std::string RoomObjectModels::Folder(const RoomObject& object) {
  return std::string(kFolder) + "/" + object.name;
}

std::string RoomObjectModels::SkinName(const RoomObject& object, int skinIndex) {
  return std::string(object.name) + "_Skin_" + std::to_string(skinIndex);
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> RoomObjectModels::Files() {
  std::vector<std::pair<std::string, json>> files;
  for (const ObjectSkins& entry : kObjects) {
    for (int k = 0; k < kSkinsPerObject; ++k) {
      const std::string name = SkinName(entry.object, k);
      json model = Group(name, entry.skins[k]());
      files.emplace_back(Folder(entry.object) + "/" + name + ".template.json", json{{"objects", {model}}});
    }
  }
  for (const auto& [name, hex] : kColors)
    files.emplace_back(Paint(name).front() + Engine::MaterialFile::kExtension, LitMaterial(hex));
  return files;
}
