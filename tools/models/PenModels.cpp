#include "tools/models/PenModels.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/serialize/MaterialFile.h"
#include "engine/serialize/MeshForm.h"
#include "game/customization/CustomizationShaders.h"
#include "game/customization/SkinNames.h"
#include "tools/models/ModelParts.h"

namespace {

using namespace ModelParts;
using Engine::vec2;
using Engine::vec3;

// Heights along the pen (0 the tip's point, kLength the cap's end).
constexpr float kTipLength = 0.15f;
constexpr float kBandFrom = 0.36f, kBandTo = 0.43f;
constexpr float kCapFrom = 0.68f;

// The outline of a body: its radius at the front, the middle and the back, the cap's radius, and
// how many sides it has around (4 and 6 give soft square and hexagonal bodies).
struct PenShape {
  float front, middle, back, cap;
  int sides;
  bool clip;  // a pocket clip on the cap
};

const PenShape kShapes[] = {
    {0.075f, 0.08f, 0.08f, 0.086f, 24, true},    // classic
    {0.095f, 0.105f, 0.105f, 0.11f, 24, false},  // chunky
    {0.055f, 0.06f, 0.06f, 0.066f, 24, true},    // slim
    {0.08f, 0.08f, 0.08f, 0.086f, 6, false},     // hexagonal
    {0.065f, 0.1f, 0.07f, 0.078f, 24, false},    // barrel
    {0.1f, 0.1f, 0.1f, 0.106f, 4, true},         // soft square
    {0.05f, 0.075f, 0.1f, 0.106f, 24, false},    // tapered
    {0.1f, 0.112f, 0.1f, 0.106f, 24, false},     // stubby
};

struct PenLook {
  int shape;
  const char* body;    // material name of the body
  const char* accent;  // material name of the cap and its ring
  const char* shine;   // premium only: the shiny second material, or nullptr
};

const PenLook kNormal[SkinNames::kPenSkinsCount] = {
    {0, "Cloud", "Periwinkle", nullptr}, {1, "Coral", "Cloud", nullptr}, {2, "Mint", "Teal", nullptr},
    {3, "Sunflower", "Ink", nullptr},    {4, "Lilac", "Blush", nullptr}, {5, "Teal", "Sunflower", nullptr},
    {6, "Tangerine", "Cocoa", nullptr},  {7, "Blush", "Cloud", nullptr},
};

const PenLook kPremium[SkinNames::kPremiumPenSkinsCount] = {
    {0, "Gold", "Ink", "Metal"},           {3, "Silver", "Sky", "Metal"},
    {4, "RoseGold", "Cloud", "Metal"},     {1, "Lilac", "Silver", "Glitter"},
    {2, "Cloud", "Coral", "CandyStripes"}, {7, "Mint", "Gold", "Glitter"},
    {5, "Sky", "Cloud", "WhiteStripes"},   {6, "Ink", "Gold", "GoldStripes"},
};

struct NamedColor {
  const char* name;
  const char* hex;
};

const NamedColor kColors[] = {
    {"Cloud", "#F1F3F5"},     {"Coral", "#FF7B6B"},      {"Mint", "#69DB7C"},     {"Teal", "#38D9A9"},
    {"Sunflower", "#FFD43B"}, {"Lilac", "#DA77F2"},      {"Blush", "#F783AC"},    {"Tangerine", "#FFA94D"},
    {"Cocoa", "#A47551"},     {"Periwinkle", "#748FFC"}, {"Sky", "#4DABF7"},      {"Ink", "#343A40"},
    {"Gold", "#E9B949"},      {"Silver", "#C5CCD6"},     {"RoseGold", "#E9A6A0"},
};

// The premium layers: "_BaseColor" is the stripes' colour and strength.
struct Shine {
  const char* name;
  const char* stripeColor;
  float shininess, stripes, glitter;
};

const Shine kShines[] = {
    {"Metal", "#FFFFFF00", 20, 0, 0},        {"Glitter", "#FFFFFF00", 24, 0, 0.12f},
    {"CandyStripes", "#FF7B6BFF", 48, 5, 0}, {"WhiteStripes", "#FFFFFFE6", 48, 6, 0},
    {"GoldStripes", "#E9B949FF", 80, 4, 0},
};

std::string MaterialName(const std::string& name) {
  return std::string(PenModels::kFolder) + "/Materials/" + name;
}

// The body's radius at `height`, from its outline.
float BodyRadius(const PenShape& shape, float height) {
  const float middle = (kTipLength + kCapFrom) * 0.5f;
  if (height <= middle)
    return glm::mix(shape.front, shape.middle, (height - kTipLength) / (middle - kTipLength));
  return glm::mix(shape.middle, shape.back, (height - middle) / (kCapFrom - middle));
}

// The tip (a rounded cone) and the band around the body, in one profile: between them it runs inside
// the body, where nothing sees it.
std::vector<vec2> InkProfile(const PenShape& shape) {
  const float tip = std::min(0.05f, shape.front * 0.7f), nose = 0.022f;
  const float inside = shape.front * 0.6f, out = 0.008f;
  std::vector<vec2> profile;
  Engine::Mesh::AppendArc(profile, vec2(0, nose), nose, -90, -25, 4);
  profile.insert(
      profile.end(),
      {{tip, kTipLength}, {tip, kTipLength + 0.03f}, {inside, kTipLength + 0.03f}, {inside, kBandFrom}});
  const float band = std::max(BodyRadius(shape, kBandFrom), BodyRadius(shape, kBandTo)) + out;
  profile.insert(profile.end(), {{band, kBandFrom}, {band, kBandTo}, {inside, kBandTo}, {0, kBandTo}});
  return profile;
}

std::vector<vec2> BodyProfile(const PenShape& shape) {
  const float shoulder = 0.02f;
  std::vector<vec2> profile{{0, kTipLength}, {shape.front - shoulder, kTipLength}};
  Engine::Mesh::AppendArc(profile, vec2(shape.front - shoulder, kTipLength + shoulder), shoulder, -90, 0, 3);
  for (float h : {0.3f, 0.41f, 0.5f, 0.6f, kCapFrom + 0.02f}) profile.emplace_back(BodyRadius(shape, h), h);
  profile.emplace_back(0, kCapFrom + 0.02f);
  return profile;
}

// The cap covers the back of the body and ends round; its ring sits at its open edge.
std::vector<vec2> CapProfile(const PenShape& shape) {
  const float r = shape.cap, end = 0.06f;
  std::vector<vec2> profile{{0, kCapFrom}, {r, kCapFrom}, {r, static_cast<float>(PenModels::kLength) - end}};
  Engine::Mesh::AppendArc(profile, vec2(r - end, PenModels::kLength - end), end, 0, 90, 4);
  return profile;
}

std::vector<vec2> RingProfile(const PenShape& shape) {
  const float thick = 0.014f;
  std::vector<vec2> profile{{shape.cap - 0.01f, kCapFrom + 0.005f - thick}};
  Engine::Mesh::AppendArc(profile, vec2(shape.cap, kCapFrom + 0.005f), thick, -90, 90, 6);
  profile.emplace_back(shape.cap - 0.01f, kCapFrom + 0.005f + thick);
  return profile;
}

std::vector<std::string> Layers(const char* material, const char* shine) {
  std::vector<std::string> layers{MaterialName(material)};
  if (shine) layers.push_back(MaterialName(shine));
  return layers;
}

json PenTemplate(const std::string& name, const PenLook& look) {
  const PenShape& shape = kShapes[look.shape];
  const int sides = shape.sides;
  json parts = json::array();
  parts.push_back(
      Part(PenModels::kInkPart, Lathe(InkProfile(shape), std::max(sides, 16)), {PenModels::kInkMaterial}));
  parts.push_back(Part("Body", Lathe(BodyProfile(shape), sides), Layers(look.body, look.shine)));
  parts.push_back(Part("Cap", Lathe(CapProfile(shape), sides), Layers(look.accent, look.shine)));
  parts.push_back(
      Part("CapRing", Lathe(RingProfile(shape), std::max(sides, 16)), Layers(look.body, look.shine)));
  if (shape.clip) {
    const Pose pose{vec3(0, 0.82f, shape.cap + 0.012f)};
    parts.push_back(Part("Clip", json{{Engine::MeshForm::kBox, {0.035, 0.2, 0.02}}},
                         Layers(look.accent, look.shine), pose));
  }
  // Lathes stand along +y: turned so that the pen lies along -z, its tip at the origin.
  json pen = Group(name, std::move(parts), Pose{vec3(0), vec3(-90, 0, 0)});
  pen["components"] = {{{"type", "PenSkin"}, {"myRenderer", name + "/" + PenModels::kInkPart}}};
  return {{"objects", {pen}}};
}

json ShineMaterial(const Shine& shine) {
  return {{Engine::MaterialFile::kShader, CustomizationShaders::kPenShine},
          {Engine::MaterialFile::kBlend, "Transparent"},
          {Engine::Material::kBaseColor, shine.stripeColor},
          {CustomizationShaders::kShininess, shine.shininess},
          {CustomizationShaders::kStripes, shine.stripes},
          {CustomizationShaders::kGlitter, shine.glitter}};
}

}  // namespace

std::vector<std::pair<std::string, nlohmann::ordered_json>> PenModels::Files() {
  std::vector<std::pair<std::string, json>> files;
  const std::string folder = std::string(kFolder) + "/";
  for (int i = 0; i < SkinNames::kPenSkinsCount; ++i) {
    const std::string name = SkinNames::Pen(i, 0);
    files.emplace_back(folder + name + ".template.json", PenTemplate(name, kNormal[i]));
  }
  for (int i = 0; i < SkinNames::kPremiumPenSkinsCount; ++i) {
    const std::string name = SkinNames::Pen(i, SkinNames::kPremiumPenType);
    files.emplace_back(folder + name + ".template.json", PenTemplate(name, kPremium[i]));
  }
  const std::string extension = Engine::MaterialFile::kExtension;
  // The ink starts white: the colouring section gives each pen its colour.
  files.emplace_back(kInkMaterial + extension, LitMaterial("#FFFFFF"));
  for (const NamedColor& color : kColors)
    files.emplace_back(MaterialName(color.name) + extension, LitMaterial(color.hex));
  for (const Shine& shine : kShines)
    files.emplace_back(MaterialName(shine.name) + extension, ShineMaterial(shine));
  return files;
}
