/*
 * Builds furnishings shared between rooms (windows, framed pictures, shelves, books, plants,
 * skirting, legs) as JSON groups of primitive parts, and the material files they are painted with.
 * Parts name a material through Paint(), and MaterialFiles() writes files under the same prefix,
 * so the two meet only by path and can be called in any order. Pieces fixed to the back wall
 * measure their depth from kWall, with z falling towards the room, while books, plants and legs
 * stand where the caller puts them. Variation comes from Spread() alone and no state is kept, so
 * equal arguments give equal output.
 */
#include "tools/models/RoomPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/serialize/MaterialFile.h"

namespace RoomPieces {
namespace {

using namespace ModelParts;

constexpr const char* kMaterials = "Rooms/Materials/";
constexpr const char* kTextures = "Textures/Rooms/";

// Names share one folder with those of kTextured and with "Daylight", so a name used twice would
// give two files the same path. RoomObjectModels.cpp keeps its own table under another folder; a
// colour changed here does not change there.
const std::pair<const char*, const char*> kPaints[] = {
    {"Walnut", "#7D5638"},     {"Cocoa", "#A47551"}, {"Oak", "#C89B6D"},   {"Cloud", "#F1F3F5"},
    {"White", "#FAF7F2"},      {"Ink", "#343A40"},   {"Coral", "#FF7B6B"}, {"Tangerine", "#FFA94D"},
    {"Sunflower", "#FFD43B"},  {"Mint", "#69DB7C"},  {"Teal", "#38D9A9"},  {"Sky", "#4DABF7"},
    {"Periwinkle", "#748FFC"}, {"Lilac", "#DA77F2"}, {"Blush", "#F783AC"}, {"Leaf", "#40C057"},
    {"Terracotta", "#E8835A"}, {"Straw", "#E3C08D"}, {"Brass", "#E8B949"}, {"Sage", "#8FC9A8"},
    {"Steel", "#CED4DA"},
};

// The textured paints: (name, tint, texture, repeats along u and v).
struct TexturedPaint {
  const char* name;
  const char* tint;
  const char* texture;
  vec2 tiling;
};
const TexturedPaint kTextured[] = {
    {"Wainscot", "#F5ECDF", "Stripes", vec2(10, 1.4f)}, {"RugLiving", "#FFFFFF", "RugLiving", vec2(1)},
    {"RugRings", "#FFFFFF", "RugRings", vec2(1)},       {"Quilt", "#FFFFFF", "Quilt", vec2(2, 1.5f)},
    {"ArtHills", "#FFFFFF", "ArtHills", vec2(1)},       {"ArtBoat", "#FFFFFF", "ArtBoat", vec2(1)},
    {"ArtMoon", "#FFFFFF", "ArtMoon", vec2(1)},         {"KitchenTiles", "#DCF1E2", "Tiles", vec2(15, 2)},
};

// A fixed spread of numbers in [0, 1) for the k-th of a `seed`'s pieces, so that the files never change.
float Spread(int seed, int k) {
  // Subtracting the floor keeps negative products in range too: -2.3 becomes -2.3 + 3 = 0.7.
  // Changing any of these constants reshuffles every book row and plant.
  const double x = std::sin(seed * 12.9898 + k * 78.233) * 43758.5453;
  return static_cast<float>(x - std::floor(x));
}

// A board of furniture: softly rounded, or a plain box when it is too thin for rounding to show.
json Board(const std::string& name, vec3 size, vec3 at, const std::string& paint) {
  // The thinnest side decides: a 0.045 shelf side stays a box, while the 0.05 window sill is
  // already rounded, with radius 0.015. At 30% of that side, the radius stays under the half that
  // two opposite roundings could share.
  const float thinnest = std::min({size.x, size.y, size.z});
  if (thinnest < 0.05f) return Part(name, Box(size), Paint(paint), {at});
  return RoundedBox(name, size, thinnest * 0.3f, Paint(paint), {at}, 2);
}

}  // namespace

// The name must be in kPaints or kTextured, or be "Daylight", since only those get a file; nothing
// checks it here.
std::vector<std::string> Paint(const std::string& name) {
  return {kMaterials + name};
}

std::vector<std::pair<std::string, json>> MaterialFiles() {
  std::vector<std::pair<std::string, json>> files;
  const auto add = [&](const std::string& name, json material) {
    files.emplace_back(kMaterials + name + Engine::MaterialFile::kExtension, std::move(material));
  };
  for (const auto& [name, hex] : kPaints) add(name, LitMaterial(hex));
  for (const TexturedPaint& paint : kTextured)
    add(paint.name, LitMaterial(paint.tint, std::string(kTextures) + paint.texture, paint.tiling));
  // Unlit, so that the window pane shows its sky at the same brightness whatever the room's lights
  // do.
  add("Daylight", UnlitMaterial(std::string(kTextures) + "Sky"));
  return files;
}

// A row of books growing towards +x from its left end at `at.x`, standing on the height `at.y` and
// centred in depth on `at.z`. Each takes 0.051 to 0.081 with its gap, so ten need 0.51 to 0.81 of
// shelf. `paints` repeats in order and must not be empty unless `count` is 0.
json Books(const std::string& name, vec3 at, int count, const std::vector<std::string>& paints, int seed,
           bool lean) {
  json books = json::array();
  float x = at.x;
  for (int k = 0; k < count; ++k) {
    // Widths draw on `seed` and heights on `seed + 1`, so that thick books are not always the tall
    // ones.
    const float width = 0.045f + 0.03f * Spread(seed, k), height = 0.19f + 0.08f * Spread(seed + 1, k);
    const bool leaning = lean && k == count - 1;
    // A leaning book rests its top on the one before it.
    const vec3 rotation(0, 0, leaning ? -16.0f : 0.0f);
    // Turning a book about its centre swings its ends sideways by height / 2 * sin(16°), about
    // 0.138 of the height. Moving it by 0.14 makes up for that: 0.035 for a book 0.25 tall.
    const float shift = leaning ? height * 0.14f : 0;
    // Plain boxes: a shelf holds dozens, too small on screen for rounded edges to show.
    books.push_back(Part("Book" + std::to_string(k + 1), Box(vec3(width, height, 0.17f)),
                         Paint(paints[static_cast<size_t>(k) % paints.size()]),
                         {vec3(x + width / 2 + shift, at.y + height / 2, at.z), rotation}));
    x += width + 0.006f;
  }
  return Group(name, std::move(books));
}

// `at` is the middle of the pot's underside and `height` counts from there, pot included. `lean`
// is the tilt in degrees of the most slanted leaves; the most upright stand at 12.
json PottedPlant(const std::string& name, vec3 at, float potRadius, float height, int leaves,
                 const std::string& potPaint, const std::string& leafPaint, float lean) {
  const float r = potRadius, potHeight = potRadius * 1.4f;
  // Half the pot's outline as (radius, height), from the axis out to the rim and back to the axis,
  // so that the turned shape is closed at both ends.
  const std::vector<vec2> pot{
      {0, 0},         {r * 0.72f, 0},        {r * 0.92f, potHeight * 0.82f}, {r, potHeight * 0.84f},
      {r, potHeight}, {r * 0.9f, potHeight}, {0, potHeight * 0.94f}};
  json parts = json::array(
      {Part("Pot", Lathe(pot, 16), Paint(potPaint)), Part("Soil", Cylinder(r * 0.86, r * 0.86, 0.02, 16),
                                                          Paint("Walnut"), {vec3(0, potHeight * 0.93f, 0)})});
  // What is left for leaves above the pot, so `height` must exceed 1.4 * potRadius. A radius of
  // 0.1 and a height of 0.5 leave 0.36, for leaves 0.22 to 0.36 long.
  const float reach = height - potHeight;
  for (int k = 0; k < leaves; ++k) {
    // Steps of the golden angle keep leaves from lining up: 0°, 137.5°, 275°, then 52.5°. The leaf
    // count is the seed, so plants with equal counts share an arrangement and one more leaf
    // changes them all.
    const float turn = 137.5f * k, tilt = 12.0f + (lean - 12.0f) * Spread(leaves, k);
    const float length = reach * (0.62f + 0.38f * Spread(leaves + 7, k)), width = length * 0.34f;
    const float t = glm::radians(tilt), a = glm::radians(turn);
    // The upright axis after a tilt about x and then a turn about y, matching the part's rotation
    // below. Half a length along it puts the leaf's lower tip in the soil; change one and the
    // other must follow.
    const vec3 along(std::sin(t) * std::sin(a), std::cos(t), std::sin(t) * std::cos(a));
    parts.push_back(Part("Leaf" + std::to_string(k + 1), Sphere(0.5, 6), Paint(leafPaint),
                         {vec3(0, potHeight * 0.9f, 0) + along * (length * 0.5f), vec3(tilt, turn, 0),
                          vec3(width, length, width * 0.32f)}));
  }
  return Group(name, std::move(parts), {at});
}

namespace {

// Four soft folds hanging from the rod, the first at `x` and each next one `step` further.
json Curtain(const std::string& name, float x, float step, float top, float length,
             const std::string& paint) {
  json folds = json::array();
  for (int k = 0; k < 4; ++k) {
    // Every other fold hangs 0.025 nearer the room. Neighbours are 0.065 apart but 0.1 thick, so
    // they overlap into one rippled cloth.
    const float z = kWall - 0.1f - 0.025f * static_cast<float>(k % 2);
    folds.push_back(Part("Fold" + std::to_string(k + 1), Capsule(0.05, length, 8), Paint(paint),
                         {vec3(x + step * static_cast<float>(k), top - length / 2, z)}));
  }
  return Group(name, std::move(folds));
}

// A rod above a window of `size` around `centre` with curtains of `paint` gathered either side of it.
void AddCurtains(json& parts, vec2 centre, vec2 size, const std::string& paint) {
  // The rod clears the frame's top by 0.1 and reaches 0.325 past the pane on each side, beyond the
  // outermost fold's edge at 0.265.
  const float rod = centre.y + size.y / 2 + 0.17f, span = size.x + 0.65f;
  parts.push_back(Part("Rod", Cylinder(0.018, 0.018, span, 12), Paint("Walnut"),
                       {vec3(centre.x, rod, kWall - 0.1f), vec3(0, 0, 90)}));
  for (const float side : {-1.0f, 1.0f}) {
    parts.push_back(Part(side < 0 ? "FinialLeft" : "FinialRight", Sphere(0.04, 12), Paint("Walnut"),
                         {vec3(centre.x + side * span / 2, rod, kWall - 0.1f)}));
  }
  // Hung from 0.17 above the pane, this length ends 0.25 below it.
  const float length = size.y + 0.42f, inner = size.x / 2 + 0.02f;
  parts.push_back(Curtain("CurtainLeft", centre.x - inner, -0.065f, rod, length, paint));
  parts.push_back(Curtain("CurtainRight", centre.x + inner, 0.065f, rod, length, paint));
}

}  // namespace

// `centre` and `size` are those of the pane; the frame goes around it, so a 1.2 by 1.4 window
// measures 1.34 by 1.54 outside. The pane lies 0.004 off the wall to keep the two surfaces from
// flickering, and the bars stand out in front of it.
json Window(const std::string& name, vec2 centre, vec2 size, const std::string& curtainPaint) {
  const float w = size.x, h = size.y, z = kWall - 0.035f, bar = 0.07f;
  json parts = json::array({
      Part("Daylight", Grid(w, h), Paint("Daylight"), {vec3(centre, kWall - 0.004f)}),
      Board("FrameTop", vec3(w + 2 * bar, bar, bar), vec3(centre.x, centre.y + (h + bar) / 2, z), "White"),
      Board("FrameBottom", vec3(w + 2 * bar, bar, bar), vec3(centre.x, centre.y - (h + bar) / 2, z), "White"),
      Board("FrameLeft", vec3(bar, h, bar), vec3(centre.x - (w + bar) / 2, centre.y, z), "White"),
      Board("FrameRight", vec3(bar, h, bar), vec3(centre.x + (w + bar) / 2, centre.y, z), "White"),
      Board("Mullion", vec3(0.035f, h, 0.04f), vec3(centre.x, centre.y, kWall - 0.02f), "White"),
      Board("Transom", vec3(w, 0.035f, 0.04f), vec3(centre.x, centre.y + h * 0.18f, kWall - 0.02f), "White"),
      Board("Sill", vec3(w + 0.3f, 0.05f, 0.17f),
            vec3(centre.x, centre.y - h / 2 - bar - 0.02f, kWall - 0.085f), "White"),
  });
  // An empty paint name means a window without curtains.
  if (!curtainPaint.empty()) AddCurtains(parts, centre, size, curtainPaint);
  return Group(name, std::move(parts));
}

// `size` is the outer edge and must exceed 0.15 both ways: 0.6 by 0.45 leaves a print of 0.45 by
// 0.3. Mat and print sit 0.001 and 0.002 in front of the moulding's face, so that neither is
// hidden by it or flickers.
json Frame(const std::string& name, vec2 centre, vec2 size, const std::string& art,
           const std::string& framePaint) {
  return Group(
      name,
      json::array({
          Board("Moulding", vec3(size, 0.04f), vec3(centre, kWall - 0.02f), framePaint),
          Part("Mat", Grid(size.x - 0.07, size.y - 0.07), Paint("White"), {vec3(centre, kWall - 0.041f)}),
          Part("Print", Grid(size.x - 0.15, size.y - 0.15), Paint(art), {vec3(centre, kWall - 0.042f)}),
      }));
}

// Stands on the floor with its back to the wall, `x` being its middle. `boards` holds the heights
// of the shelves' upper faces, so the same number serves as `at.y` for Books().
json ShelfUnit(const std::string& name, float x, vec3 size, const std::vector<float>& boards,
               const std::string& paint) {
  const float w = size.x, h = size.y, d = size.z, z = kWall - d / 2;
  json parts = json::array({
      Board("SideLeft", vec3(0.045f, h, d), vec3(x - w / 2 + 0.0225f, h / 2, z), paint),
      Board("SideRight", vec3(0.045f, h, d), vec3(x + w / 2 - 0.0225f, h / 2, z), paint),
      Board("Top", vec3(w, 0.045f, d), vec3(x, h - 0.0225f, z), paint),
      Board("Bottom", vec3(w - 0.05f, 0.07f, d), vec3(x, 0.035f, z), paint),
      Part("Back", Box(vec3(w - 0.06f, h - 0.04f, 0.02f)), Paint(paint), {vec3(x, h / 2, kWall - 0.012f)}),
  });
  for (size_t k = 0; k < boards.size(); ++k) {
    // Each end runs 0.01 into the side panels, which leaves no gap there.
    parts.push_back(Board("Board" + std::to_string(k + 1), vec3(w - 0.07f, 0.035f, d - 0.02f),
                          vec3(x, boards[k] - 0.0175f, z), paint));
  }
  return Group(name, std::move(parts));
}

// The frame around the archway on the room's side of the wall at `side`: two posts, a head and a
// threshold.
json ArchFrame(float side, const std::string& paint) {
  // `side` is -1 or 1 and mirrors the frame. The head spans kArchTop - 0.02 to kArchTop + 0.1,
  // level with the posts' tops, and its extra 0.24 of depth covers both posts.
  const float x = side * (kHalfWidth - 0.02f), height = kArchTop + 0.1f;
  return Group(
      "ArchFrame",
      json::array({
          Board("PostBack", vec3(0.04f, height, 0.12f), vec3(x, height / 2, kArchBack + 0.06f), paint),
          Board("PostFront", vec3(0.04f, height, 0.12f), vec3(x, height / 2, kArchFront - 0.06f), paint),
          Board("Head", vec3(0.04f, 0.12f, kArchBack - kArchFront + 0.24f),
                vec3(x, kArchTop + 0.04f, (kArchBack + kArchFront) / 2), paint),
          // Over the seam of the two rooms' floors, a little past it into the other room, where the
          // other room's threshold lies on it.
          Board("Threshold", vec3(0.16f, 0.025f, kArchBack - kArchFront),
                vec3(side * (kHalfWidth + 0.08f), 0.0125f, (kArchBack + kArchFront) / 2), paint),
      }));
}

// Boards along the foot and top of the back and side walls. `archSides` lists the walls with an
// archway, -1 for left and 1 for right; an empty list gives unbroken boards.
json Skirting(const std::string& paint, const std::vector<int>& archSides) {
  const float depth = kWall - kFront, middle = (kWall + kFront) / 2, width = 2 * kHalfWidth;
  json parts = json::array({
      Board("Back", vec3(width, 0.15f, 0.03f), vec3(0, 0.075f, kWall - 0.015f), paint),
      Board("Crown", vec3(width, 0.1f, 0.06f), vec3(0, kCeiling - 0.05f, kWall - 0.03f), paint),
  });
  for (const float side : {-1.0f, 1.0f}) {
    const std::string at = side < 0 ? "Left" : "Right";
    const float x = side * (kHalfWidth - 0.015f);
    parts.push_back(Board("Crown" + at, vec3(0.06f, 0.1f, depth),
                          vec3(side * (kHalfWidth - 0.03f), kCeiling - 0.05f, middle), paint));
    if (std::find(archSides.begin(), archSides.end(), static_cast<int>(side)) == archSides.end()) {
      parts.push_back(Board("Side" + at, vec3(0.03f, 0.15f, depth), vec3(x, 0.075f, middle), paint));
      continue;
    }
    // Beside an archway the foot board is split in two, leaving kArchFront to kArchBack open to
    // walk through; the crown above stays whole. This relies on kFront < kArchFront < kArchBack <
    // kWall.
    parts.push_back(Board("Side" + at, vec3(0.03f, 0.15f, kWall - kArchBack),
                          vec3(x, 0.075f, (kWall + kArchBack) / 2), paint));
    parts.push_back(Board("SideFront" + at, vec3(0.03f, 0.15f, kArchFront - kFront),
                          vec3(x, 0.075f, (kArchFront + kFront) / 2), paint));
    parts.push_back(ArchFrame(side, paint));
  }
  return WithoutShadows(Group("Skirting", std::move(parts)));
}

// `at` is the middle of the four feet, and `x` and `z` are half the distances between legs. Each
// leg narrows to 0.7 of `radius` at the foot.
json Legs(const std::string& name, vec3 at, float x, float z, float height, float radius,
          const std::string& paint) {
  json legs = json::array();
  int leg = 0;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      legs.push_back(Part("Leg" + std::to_string(++leg), Cylinder(radius * 0.7, radius, height, 12),
                          Paint(paint), {at + vec3(sx * x, height / 2, sz * z)}));
    }
  }
  return Group(name, std::move(legs));
}

}  // namespace RoomPieces
