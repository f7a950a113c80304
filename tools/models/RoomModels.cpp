#include "tools/models/RoomModels.h"

#include <cmath>
#include <tuple>

#include "tools/models/RoomPieces.h"

namespace {

using namespace ModelParts;
using namespace RoomPieces;

using Paints = std::vector<std::string>;

// The window high in the middle of the back wall, over the stickers' area, where the rooms' curtains
// upgrade hangs its curtains.
const vec2 kHighWindow(0, 4.05f), kHighWindowSize(1.34f, 0.94f);

const Paints kWarmBooks = {"Coral", "Sunflower", "Teal", "Cloud", "Sky", "Tangerine", "Blush", "Periwinkle"};
const Paints kCoolBooks = {"Periwinkle", "Sky", "Cloud", "Lilac", "Mint", "Sunflower", "Blush"};

// A part of `paint` placed by `pose`: most furniture is rounded boxes.
json Soft(const std::string& name, vec3 size, float corner, const std::string& paint, const Pose& pose) {
  return RoundedBox(name, size, corner, Paint(paint), pose, 2);
}

// A disc facing the room from the back wall, `depth` thick, its middle at `at`.
json WallDisc(const std::string& name, float radius, float depth, vec3 at, const std::string& paint) {
  return Part(name, RoundedCylinder(radius, depth, depth * 0.4, 16), Paint(paint), {at, vec3(-90, 0, 0)});
}

// ---- The living room ----

// A little lamp standing on `at` (a table top) with a shade of `shadePaint`, 0.32 tall.
json TableLamp(const std::string& name, vec3 at, const std::string& shadePaint) {
  return Group(
      name,
      json::array({
          Part("Base", RoundedCylinder(0.08, 0.04, 0.015, 16), Paint("Cloud"), {at + vec3(0, 0.02f, 0)}),
          Part("Stem", Cylinder(0.015, 0.015, 0.16, 10), Paint("Brass"), {at + vec3(0, 0.12f, 0)}),
          Part("Shade", Cylinder(0.15, 0.1, 0.15, 24), Paint(shadePaint), {at + vec3(0, 0.245f, 0)}),
      }));
}

// Striped panels under a rail along the foot of the back wall, behind the sofa.
json LowerWall() {
  return WithoutShadows(
      Group("LowerWall",
            json::array({
                Part("Panel", Box(vec3(6, 0.8f, 0.02f)), Paint("Wainscot"), {vec3(0, 0.4f, kWall - 0.01f)}),
                Soft("Rail", vec3(6, 0.06f, 0.05f), 0.02f, "White", {vec3(0, 0.82f, kWall - 0.025f)}),
            })));
}

// A deep three-seater against the wall, its back under the stickers' area, with cushions and a throw.
json Sofa() {
  const float z = 2.05f;
  json parts = json::array({
      Legs("Legs", vec3(0, 0, z), 1.2f, 0.33f, 0.1f, 0.035f, "Walnut"),
      Soft("Base", vec3(2.7f, 0.3f, 0.86f), 0.08f, "Teal", {vec3(0, 0.25f, z)}),
      Soft("Back", vec3(2.7f, 0.46f, 0.24f), 0.1f, "Teal", {vec3(0, 0.6f, 2.36f)}),
      Soft("ArmLeft", vec3(0.24f, 0.52f, 0.86f), 0.1f, "Teal", {vec3(-1.23f, 0.42f, z)}),
      Soft("ArmRight", vec3(0.24f, 0.52f, 0.86f), 0.1f, "Teal", {vec3(1.23f, 0.42f, z)}),
      Soft("Throw", vec3(0.3f, 0.035f, 0.7f), 0.015f, "Blush", {vec3(1.23f, 0.695f, 1.98f)}),
      Soft("ThrowHang", vec3(0.035f, 0.36f, 0.6f), 0.015f, "Blush", {vec3(1.365f, 0.52f, 1.98f)}),
  });
  for (const float side : {-1.0f, 1.0f}) {
    const std::string at = side < 0 ? "Left" : "Right";
    parts.push_back(
        Soft("Seat" + at, vec3(1.08f, 0.14f, 0.64f), 0.06f, "Sage", {vec3(side * 0.555f, 0.47f, 1.95f)}));
    parts.push_back(Soft("BackCushion" + at, vec3(1.06f, 0.34f, 0.15f), 0.07f, "Sage",
                         {vec3(side * 0.555f, 0.65f, 2.2f), vec3(-8, 0, 0)}));
  }
  parts.push_back(Soft("PillowCoral", vec3(0.36f, 0.32f, 0.11f), 0.06f, "Coral",
                       {vec3(-0.82f, 0.66f, 2.06f), vec3(-14, 18, 7)}));
  parts.push_back(Soft("PillowSunflower", vec3(0.34f, 0.3f, 0.11f), 0.06f, "Sunflower",
                       {vec3(0.86f, 0.65f, 2.07f), vec3(-14, -16, -6)}));
  return Group("Sofa", std::move(parts));
}

// The table the stickers are peeled on: its top at the height of the room's sticker point.
json CoffeeTable() {
  const float z = -0.6f;
  json parts = json::array({
      Soft("Top", vec3(1.8f, 0.08f, 1.1f), 0.035f, "Oak", {vec3(0, 0.7f, z)}),
      Legs("Legs", vec3(0, 0, z), 0.78f, 0.44f, 0.66f, 0.045f, "Walnut"),
      Soft("Shelf", vec3(1.5f, 0.035f, 0.84f), 0.015f, "Walnut", {vec3(0, 0.2f, z)}),
  });
  const char* magazines[] = {"Sky", "Coral", "Cloud"};
  for (int k = 0; k < 3; ++k) {
    parts.push_back(
        Soft("Magazine" + std::to_string(k + 1), vec3(0.34f, 0.025f, 0.26f), 0.01f, magazines[k],
             {vec3(0.42f + 0.02f * k, 0.232f + 0.026f * k, z - 0.05f), vec3(0, 8.0f * k - 6, 0)}));
  }
  return Group("CoffeeTable", std::move(parts));
}

// An open sideboard in the left corner, beside the floor lamp and under the upgrades' frames: two rows
// of books, a potted plant, a vase and a little lamp on top.
json Sideboard() {
  const float x = -2.6f, top = 0.85f;
  json parts = json::array({
      ShelfUnit("Frame", x, vec3(0.7f, top, 0.4f), {0.44f}, "Walnut"),
      Books("BooksLow", vec3(-2.9f, 0.07f, 2.32f), 7, kWarmBooks, 3),
      Books("BooksHigh", vec3(-2.9f, 0.44f, 2.32f), 5, kWarmBooks, 11, true),
      PottedPlant("Plant", vec3(-2.78f, top, 2.3f), 0.08f, 0.42f, 7, "Cloud", "Mint"),
      TableLamp("Lamp", vec3(-2.42f, top, 2.3f), "Coral"),
  });
  return Group("Sideboard", std::move(parts));
}

// A fat round footstool with a button, on the rug's front corner.
json Pouf() {
  return Group(
      "Pouf",
      json::array({
          Part("Seat", RoundedCylinder(0.32, 0.38, 0.12, 16), Paint("Sunflower"), {vec3(0, 0.19f, 0)}),
          Part("Band", Ring(0.322, 0.05, 20, 6), Paint("Tangerine"), {vec3(0, 0.19f, 0)}),
          Part("Button", Sphere(0.035, 10), Paint("Tangerine"), {vec3(0, 0.38f, 0)}),
      }),
      {vec3(-0.95f, 0, -2.25f)});
}

// A straw basket of yarn with two needles stuck in it.
json YarnBasket() {
  const std::vector<vec2> basket{{0, 0},         {0.2f, 0},      {0.25f, 0.2f},
                                 {0.27f, 0.26f}, {0.25f, 0.28f}, {0, 0.24f}};
  return Group("YarnBasket",
               json::array({
                   Part("Basket", Lathe(basket, 16), Paint("Straw")),
                   Part("Rim", Ring(0.26, 0.04, 20, 6), Paint("Cocoa"), {vec3(0, 0.265f, 0)}),
                   Part("YarnCoral", Sphere(0.11, 10), Paint("Coral"), {vec3(-0.07f, 0.3f, 0.02f)}),
                   Part("YarnSky", Sphere(0.1, 10), Paint("Sky"), {vec3(0.09f, 0.29f, -0.03f)}),
                   Part("NeedleOne", Cylinder(0.008, 0.008, 0.36, 8), Paint("Ink"),
                        {vec3(-0.05f, 0.42f, 0.02f), vec3(0, 0, 20)}),
                   Part("NeedleTwo", Cylinder(0.008, 0.008, 0.36, 8), Paint("Ink"),
                        {vec3(-0.1f, 0.42f, 0.0f), vec3(0, 0, 34)}),
               }),
               {vec3(1.6f, 0, -1.55f)});
}

// Nearest the home camera, seen at the foot of tall screens: a round rug with floor cushions and a
// pile of books, all low, so that the camera's glides pass over them.
json ReadingCorner() {
  return Group(
      "ReadingCorner",
      json::array({
          Part("Rug", RoundedCylinder(1.25, 0.02, 0.008, 40), Paint("RugRings"), {vec3(0, 0.01f, 0)}),
          Soft("CushionCoral", vec3(0.6f, 0.14f, 0.6f), 0.06f, "Coral",
               {vec3(-0.7f, 0.09f, 0.2f), vec3(0, 20, 0)}),
          Soft("CushionSky", vec3(0.55f, 0.14f, 0.55f), 0.06f, "Sky",
               {vec3(0.75f, 0.09f, -0.1f), vec3(0, -15, 0)}),
          Soft("BookBottom", vec3(0.34f, 0.06f, 0.26f), 0.012f, "Teal",
               {vec3(0, 0.03f, -0.35f), vec3(0, 8, 0)}),
          Soft("BookMiddle", vec3(0.3f, 0.05f, 0.22f), 0.012f, "Sunflower",
               {vec3(0, 0.085f, -0.35f), vec3(0, -6, 0)}),
          Soft("BookTop", vec3(0.28f, 0.05f, 0.2f), 0.012f, "Coral",
               {vec3(0.01f, 0.135f, -0.35f), vec3(0, 14, 0)}),
      }),
      {vec3(0, 0, -5.6f)});
}

// The upgrades have the back wall's sides (frames, shelf, clock, hanging plant), the curtains over the
// window and the floor by the right wall: the furniture keeps clear of them.
json LivingRoom() {
  return Group(
      "LivingRoom",
      json::array({
          Skirting("White", 1),
          LowerWall(),
          Part("Rug", Box(vec3(3.2f, 0.012f, 2.3f)), Paint("RugLiving"), {vec3(0, 0.006f, -0.45f)}),
          Sofa(),
          CoffeeTable(),
          Window("Window", kHighWindow, kHighWindowSize, ""),
          Sideboard(),
          Pouf(),
          YarnBasket(),
          PottedPlant("FrontPlant", vec3(-1.45f, 0, -3.6f), 0.26f, 1.35f, 12, "Straw", "Teal"),
          PottedPlant("CornerPlant", vec3(1.35f, 0, -3.7f), 0.22f, 1.2f, 10, "Terracotta", "Leaf", 35),
          Group("Cushion",
                json::array({Soft("Seat", vec3(0.5f, 0.12f, 0.5f), 0.05f, "Lilac", {vec3(0, 0.06f, 0)})}),
                {vec3(1.0f, 0, -2.0f), vec3(0, 25, 0)}),
          ReadingCorner(),
      }));
}

// ---- The bedroom ----

// A little bear sitting on the daybed.
json Teddy() {
  return Group(
      "Teddy",
      json::array({
          Part("Body", Sphere(0.11, 10), Paint("Cocoa"), {vec3(0, 0.1f, 0), vec3(0), vec3(1, 1.1f, 0.9f)}),
          Part("Head", Sphere(0.085, 10), Paint("Cocoa"), {vec3(0, 0.27f, 0)}),
          Part("EarLeft", Sphere(0.035, 10), Paint("Cocoa"), {vec3(-0.065f, 0.34f, 0)}),
          Part("EarRight", Sphere(0.035, 10), Paint("Cocoa"), {vec3(0.065f, 0.34f, 0)}),
          Part("Muzzle", Sphere(0.038, 10), Paint("Straw"), {vec3(0, 0.25f, -0.07f)}),
          Part("Nose", Sphere(0.014, 8), Paint("Ink"), {vec3(0, 0.265f, -0.105f)}),
          Part("EyeLeft", Sphere(0.012, 8), Paint("Ink"), {vec3(-0.032f, 0.295f, -0.075f)}),
          Part("EyeRight", Sphere(0.012, 8), Paint("Ink"), {vec3(0.032f, 0.295f, -0.075f)}),
          Part("PawLeft", Sphere(0.04, 10), Paint("Cocoa"), {vec3(-0.1f, 0.12f, -0.05f)}),
          Part("PawRight", Sphere(0.04, 10), Paint("Cocoa"), {vec3(0.1f, 0.12f, -0.05f)}),
          Part("Bow", Sphere(0.03, 10), Paint("Coral"),
               {vec3(0, 0.205f, -0.07f), vec3(0), vec3(2, 0.8f, 0.8f)}),
      }),
      {vec3(0.2f, 0.52f, 2.2f), vec3(0, -15, 0)});
}

// A bedside table with a drawer, standing at `x` beside the bed.
json Nightstand(const std::string& name, float x) {
  const float z = 2.22f;
  return Group(name,
               json::array({
                   Legs("Legs", vec3(x, 0, z), 0.19f, 0.15f, 0.08f, 0.025f, "Walnut"),
                   Soft("Body", vec3(0.5f, 0.44f, 0.42f), 0.04f, "Sky", {vec3(x, 0.3f, z)}),
                   Soft("Drawer", vec3(0.42f, 0.15f, 0.02f), 0.008f, "White", {vec3(x, 0.38f, z - 0.215f)}),
                   Part("Knob", Sphere(0.022, 10), Paint("Sunflower"), {vec3(x, 0.38f, z - 0.235f)}),
               }));
}

// A round twin-bell alarm clock facing the room.
json AlarmClock() {
  const vec3 at(-1.14f, 0.52f, 2.16f);
  json parts = json::array({
      WallDisc("Body", 0.085f, 0.06f, at + vec3(0, 0.1f, 0), "Coral"),
      WallDisc("Face", 0.066f, 0.01f, at + vec3(0, 0.1f, -0.032f), "Cloud"),
      Part("Hand", Box(vec3(0.01f, 0.05f, 0.006f)), Paint("Ink"),
           {at + vec3(0.01f, 0.115f, -0.038f), vec3(0, 0, -25)}),
  });
  for (const float side : {-1.0f, 1.0f}) {
    const std::string at_side = side < 0 ? "Left" : "Right";
    parts.push_back(
        Part("Bell" + at_side, Sphere(0.035, 10), Paint("Coral"), {at + vec3(side * 0.06f, 0.19f, 0)}));
    parts.push_back(
        Part("Foot" + at_side, Sphere(0.018, 8), Paint("Ink"), {at + vec3(side * 0.05f, 0.014f, 0)}));
  }
  return Group("AlarmClock", std::move(parts));
}

// A toy rocket standing on a shelf: a cloud body, coral nose and fins, a sky porthole.
json ToyRocket(vec3 at) {
  json parts = json::array({
      Part("Body", Cylinder(0.05, 0.055, 0.2, 16), Paint("Cloud"), {vec3(0, 0.13f, 0)}),
      Part("Nose", Cylinder(0.055, 0, 0.1, 16), Paint("Coral"), {vec3(0, 0.28f, 0)}),
      Part("Window", Sphere(0.022, 10), Paint("Sky"), {vec3(0, 0.17f, -0.05f)}),
  });
  for (int fin = 0; fin < 3; ++fin) {
    const float turn = 120.0f * fin + 30, a = glm::radians(turn);
    parts.push_back(Part("Fin" + std::to_string(fin + 1), Box(vec3(0.015f, 0.08f, 0.06f)), Paint("Coral"),
                         {vec3(std::sin(a) * 0.06f, 0.05f, std::cos(a) * 0.06f), vec3(0, turn, 0)}));
  }
  return Group("ToyRocket", std::move(parts), {at});
}

json Globe(vec3 at) {
  return Group(
      "Globe",
      json::array({
          Part("Foot", RoundedCylinder(0.07, 0.025, 0.01, 16), Paint("Walnut"), {vec3(0, 0.0125f, 0)}),
          Part("Stand", Cylinder(0.012, 0.012, 0.06, 8), Paint("Brass"), {vec3(0, 0.05f, 0)}),
          Part("Earth", Sphere(0.1, 10), Paint("Sky"), {vec3(0, 0.18f, 0)}),
          Part("Land", Sphere(0.06, 10), Paint("Mint"),
               {vec3(-0.03f, 0.2f, -0.06f), vec3(0), vec3(1, 0.8f, 0.6f)}),
          Part("Meridian", Ring(0.115, 0.012, 20, 6), Paint("Brass"), {vec3(0, 0.18f, 0), vec3(0, 0, 90)}),
      }),
      {at});
}

// A low white shelf standing free at the front left, its open side to the room: books, a globe and a
// rocket. Built against the back wall and carried forward.
json ToyShelf() {
  const float x = -1.55f, z = 2.32f;
  return Group("ToyShelf",
               json::array({
                   ShelfUnit("Frame", x, vec3(0.8f, 0.8f, 0.36f), {0.4f}, "White"),
                   Books("BooksLow", vec3(-1.9f, 0.07f, z), 8, kCoolBooks, 21),
                   Books("BooksHigh", vec3(-1.9f, 0.4f, z), 4, kCoolBooks, 27, true),
                   ToyRocket(vec3(-1.36f, 0.4f, z)),
                   Globe(vec3(-1.7f, 0.8f, z)),
                   PottedPlant("Plant", vec3(-1.32f, 0.8f, z), 0.07f, 0.3f, 6, "Blush", "Mint"),
               }),
               {vec3(0, 0, -4.7f)});
}

// A cushioned daybed under the stickers' area, its pillows leaning on the wall and its seat below the
// area's foot.
json Daybed() {
  const float z = 2.2f;
  return Group("Daybed",
               json::array({
                   Legs("Legs", vec3(0, 0, z), 0.75f, 0.2f, 0.1f, 0.03f, "Walnut"),
                   Soft("Box", vec3(1.7f, 0.32f, 0.56f), 0.05f, "White", {vec3(0, 0.26f, z)}),
                   Soft("Cushion", vec3(1.64f, 0.1f, 0.54f), 0.05f, "Sunflower", {vec3(0, 0.47f, z)}),
                   Soft("PillowSky", vec3(0.36f, 0.3f, 0.1f), 0.05f, "Sky",
                        {vec3(-0.5f, 0.66f, 2.42f), vec3(-12, 10, 6)}),
                   Soft("PillowBlush", vec3(0.34f, 0.28f, 0.1f), 0.05f, "Blush",
                        {vec3(0.55f, 0.65f, 2.41f), vec3(-12, -8, -5)}),
               }));
}

// Blocks tumbled on the floor with a beach ball, and slippers by the bed.
json FloorToys() {
  return Group(
      "FloorToys",
      json::array({
          Soft("BlockCoral", vec3(0.2f), 0.03f, "Coral", {vec3(1.55f, 0.1f, -0.55f), vec3(0, 20, 0)}),
          Soft("BlockSky", vec3(0.2f), 0.03f, "Sky", {vec3(1.8f, 0.1f, -0.4f), vec3(0, -12, 0)}),
          Soft("BlockSunflower", vec3(0.2f), 0.03f, "Sunflower", {vec3(1.66f, 0.3f, -0.48f), vec3(0, 35, 0)}),
          Part("Ball", Sphere(0.16, 10), Paint("Sky"), {vec3(1.15f, 0.17f, -0.95f)}),
          Part("BallStripe", Ring(0.15, 0.03, 20, 6), Paint("White"),
               {vec3(1.15f, 0.17f, -0.95f), vec3(20, 0, 70)}),
          Part("SlipperLeft", Capsule(0.055, 0.26, 10), Paint("Blush"),
               {vec3(0.55f, 0.04f, 1.55f), vec3(90, 8, 0), vec3(1, 1, 0.55f)}),
          Part("SlipperRight", Capsule(0.055, 0.26, 10), Paint("Blush"),
               {vec3(0.71f, 0.04f, 1.5f), vec3(90, -6, 0), vec3(1, 1, 0.55f)}),
      }));
}

// The upgrades have the back wall's sides (shelf, frames, clock), the curtains over the window, the bed
// and nightstand on the right and the plant in the left corner: the furniture keeps clear of them.
json Bedroom() {
  return Group(
      "Bedroom",
      json::array({
          Skirting("White", -1),
          Part("Rug", RoundedCylinder(1.15, 0.02, 0.008, 40), Paint("RugRings"),
               {vec3(-0.2f, 0.01f, -0.45f)}),
          Daybed(),
          Teddy(),
          Nightstand("Nightstand", -1.3f),
          TableLamp("TableLamp", vec3(-1.4f, 0.52f, 2.24f), "Sunflower"),
          AlarmClock(),
          Window("Window", kHighWindow, kHighWindowSize, ""),
          ToyShelf(),
          PottedPlant("FloorPlant", vec3(1.35f, 0, -3.3f), 0.2f, 1.15f, 9, "Cloud", "Mint"),
          FloorToys(),
          Group(
              "Cushion",
              json::array({Soft("Seat", vec3(0.5f, 0.12f, 0.5f), 0.05f, "Periwinkle", {vec3(0, 0.06f, 0)})}),
              {vec3(-0.9f, 0, -2.3f), vec3(0, -20, 0)}),
      }));
}

}  // namespace

const std::vector<std::string>& RoomModels::Names() {
  static const std::vector<std::string> names{std::string(kFolder) + "/LivingRoom",
                                              std::string(kFolder) + "/Bedroom"};
  return names;
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> RoomModels::Files() {
  std::vector<std::pair<std::string, json>> files = MaterialFiles();
  json rooms[] = {LivingRoom(), Bedroom()};
  for (size_t i = 0; i < Names().size(); ++i) {
    // Nothing of the furniture moves: it is drawn as a few merged meshes, cell by cell, so that what
    // stands out of the camera's view is left out of its drawing.
    rooms[i]["components"] = json::array({{{"type", "StaticBatch"}, {"cellSize", 1.5}}});
    files.emplace_back(Names()[i] + ".template.json", json{{"objects", {rooms[i]}}});
  }
  return files;
}
