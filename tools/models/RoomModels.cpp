#include "tools/models/RoomModels.h"

#include <cmath>
#include <iterator>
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

// Panels of `paint` under a rail along the foot of the back wall, behind the sofa or the counter.
json LowerWall(const std::string& paint) {
  return WithoutShadows(Group(
      "LowerWall", json::array({
                       Part("Panel", Box(vec3(6, 0.8f, 0.02f)), Paint(paint), {vec3(0, 0.4f, kWall - 0.01f)}),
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
          Skirting("White", {1}),
          LowerWall("Wainscot"),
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
          Skirting("White", {-1, 1}),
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

// ---- The kitchen ----

// The counter under the stickers' area runs from the plant's corner to the table's place; its worktop is
// low enough that the tap stays below the stickers.
constexpr float kCounterLeft = -1.95f, kCounterRight = 0.95f, kWorktop = 0.74f, kCounterZ = 2.22f;

// Four cupboard doors along the counter's front, their knobs towards each pair's middle.
json CupboardDoors(float x, float width) {
  json doors = json::array();
  const float door = (width - 0.1f) / 4;
  for (int k = 0; k < 4; ++k) {
    const float at = x - width / 2 + 0.05f + door * (static_cast<float>(k) + 0.5f);
    const float knob = at + (k % 2 ? -1.0f : 1.0f) * (door / 2 - 0.07f);
    doors.push_back(Soft("Door" + std::to_string(k + 1), vec3(door - 0.025f, 0.5f, 0.02f), 0.015f, "Sage",
                         {vec3(at, 0.39f, 1.95f)}));
    doors.push_back(
        Part("Knob" + std::to_string(k + 1), Sphere(0.022, 10), Paint("Brass"), {vec3(knob, 0.56f, 1.93f)}));
  }
  return Group("Doors", std::move(doors));
}

// A steel sink under the window and a low brass tap that stays under the stickers.
json Sink() {
  const float top = kWorktop, z = kCounterZ;
  return Group(
      "Sink",
      json::array({
          Soft("Rim", vec3(0.62f, 0.02f, 0.44f), 0.01f, "Steel", {vec3(0, top + 0.005f, z)}),
          Part("Basin", Box(vec3(0.5f, 0.004f, 0.32f)), Paint("Cloud"), {vec3(0, top + 0.016f, z - 0.02f)}),
          Part("Drain", Cylinder(0.03, 0.03, 0.004, 12), Paint("Ink"), {vec3(0, top + 0.019f, z - 0.02f)}),
          Part("TapFoot", Cylinder(0.035, 0.035, 0.02, 12), Paint("Steel"), {vec3(0, top + 0.02f, 2.43f)}),
          Part("TapPost", Cylinder(0.018, 0.018, 0.09, 12), Paint("Brass"), {vec3(0, top + 0.075f, 2.43f)}),
          Part("Spout", Capsule(0.016, 0.15, 10), Paint("Brass"),
               {vec3(0, top + 0.112f, 2.37f), vec3(90, 0, 0)}),
          Part("HandleLeft", Sphere(0.024, 10), Paint("Brass"), {vec3(-0.07f, top + 0.035f, 2.43f)}),
          Part("HandleRight", Sphere(0.024, 10), Paint("Brass"), {vec3(0.07f, top + 0.035f, 2.43f)}),
      }));
}

// Carrots on a chopping board, a sponge and a bottle of soap: all lower than the tap.
json WorktopThings() {
  const float top = kWorktop;
  json parts = json::array({
      Soft("Board", vec3(0.38f, 0.025f, 0.26f), 0.01f, "Cocoa",
           {vec3(-0.95f, top + 0.0125f, 2.22f), vec3(0, 8, 0)}),
      Soft("Sponge", vec3(0.1f, 0.035f, 0.065f), 0.012f, "Sunflower",
           {vec3(0.42f, top + 0.0175f, 2.34f), vec3(0, 12, 0)}),
      Part("Soap", RoundedCylinder(0.03, 0.09, 0.012, 12), Paint("Blush"),
           {vec3(0.56f, top + 0.045f, 2.42f)}),
  });
  for (int k = 0; k < 2; ++k) {
    const float x = -1.0f + 0.1f * static_cast<float>(k), z = 2.17f + 0.09f * static_cast<float>(k);
    const float turn = 10.0f + 14.0f * static_cast<float>(k);
    parts.push_back(Part("Carrot" + std::to_string(k + 1), Capsule(0.022, 0.17, 10), Paint("Tangerine"),
                         {vec3(x, top + 0.047f, z), vec3(0, turn, 90)}));
    parts.push_back(Part(
        "Tops" + std::to_string(k + 1), Sphere(0.03, 8), Paint("Leaf"),
        {vec3(x + 0.1f * std::cos(glm::radians(turn)), top + 0.05f, z - 0.1f * std::sin(glm::radians(turn))),
         vec3(0, turn, 0), vec3(1.6f, 0.7f, 1)}));
  }
  return Group("WorktopThings", std::move(parts));
}

// Cupboards on a plinth under an oak worktop, with the sink and what stands by it.
json SinkCounter() {
  const float x = (kCounterLeft + kCounterRight) / 2, width = kCounterRight - kCounterLeft;
  return Group(
      "SinkCounter",
      json::array({
          Soft("Plinth", vec3(width - 0.06f, 0.08f, 0.5f), 0.01f, "Walnut", {vec3(x, 0.04f, 2.24f)}),
          Soft("Body", vec3(width, 0.6f, 0.54f), 0.03f, "White", {vec3(x, 0.38f, 2.23f)}),
          Soft("Worktop", vec3(width + 0.06f, 0.06f, 0.6f), 0.02f, "Oak", {vec3(x, kWorktop - 0.03f, 2.2f)}),
          CupboardDoors(x, width),
          Sink(),
          WorktopThings(),
      }));
}

// A striped tea towel over the worktop's edge, hanging down a cupboard door.
json TeaTowel() {
  const float x = 0.62f;
  return Group(
      "TeaTowel",
      json::array({
          Soft("Fold", vec3(0.22f, 0.012f, 0.07f), 0.005f, "Coral", {vec3(x, kWorktop + 0.006f, 1.93f)}),
          Soft("Hang", vec3(0.22f, 0.34f, 0.014f), 0.006f, "Coral", {vec3(x, kWorktop - 0.17f, 1.9f)}),
          Soft("StripeTop", vec3(0.222f, 0.03f, 0.016f), 0.004f, "Cloud", {vec3(x, kWorktop - 0.26f, 1.9f)}),
          Soft("StripeBottom", vec3(0.222f, 0.03f, 0.016f), 0.004f, "Cloud",
               {vec3(x, kWorktop - 0.3f, 1.9f)}),
      }));
}

// A round coral kettle at the worktop's left end, beside the stickers' area, its spout to the room.
json Kettle() {
  const std::vector<vec2> body{{0, 0}, {0.1f, 0}, {0.115f, 0.06f}, {0.11f, 0.14f}, {0.07f, 0.2f}, {0, 0.2f}};
  return Group(
      "Kettle",
      json::array({
          Part("Body", Lathe(body, 20), Paint("Coral")),
          Part("Knob", Sphere(0.025, 10), Paint("Ink"), {vec3(0, 0.215f, 0)}),
          Part("Spout", Capsule(0.02, 0.11, 10), Paint("Coral"), {vec3(0, 0.1f, -0.12f), vec3(-50, 0, 0)}),
          Part("Handle", Ring(0.075, 0.022, 20, 6), Paint("Ink"), {vec3(0, 0.2f, 0.02f), vec3(0, 0, 90)}),
      }),
      {vec3(-1.78f, kWorktop, 2.27f)});
}

// Pots of herbs on the window sill, between where the curtains upgrade hangs its curtains.
json Herbs() {
  const vec2 sill(kHighWindow.x, kHighWindow.y - kHighWindowSize.y / 2 - 0.065f);
  const float z = kWall - 0.09f;
  return Group(
      "Herbs",
      json::array({
          PottedPlant("Basil", vec3(sill.x - 0.38f, sill.y, z), 0.055f, 0.27f, 7, "Terracotta", "Leaf", 40),
          PottedPlant("Mint", vec3(sill.x, sill.y, z), 0.06f, 0.3f, 8, "Cloud", "Mint", 45),
          PottedPlant("Parsley", vec3(sill.x + 0.38f, sill.y, z), 0.055f, 0.25f, 7, "Sunflower", "Teal", 40),
      }));
}

// A mug of `paint` with its handle to the right, standing on `at`.
json Mug(const std::string& name, vec3 at, const std::string& paint) {
  return Group(
      name,
      json::array({
          Part("Cup", RoundedCylinder(0.045, 0.09, 0.012, 16), Paint(paint), {vec3(0, 0.045f, 0)}),
          Part("Handle", Ring(0.028, 0.014, 16, 6), Paint(paint), {vec3(0.05f, 0.045f, 0), vec3(90, 0, 0)}),
      }),
      {at});
}

// An open wall shelf high on the right, over the utensils' rail: plates standing in a rack below and
// mugs above.
json CrockeryShelf() {
  const float x = 2.3f, low = 3.1f, high = 3.55f;
  json parts = json::array();
  for (const float y : {low, high}) {
    const std::string at = y == low ? "Low" : "High";
    parts.push_back(
        Soft("Board" + at, vec3(1.0f, 0.03f, 0.22f), 0.01f, "Walnut", {vec3(x, y - 0.015f, kWall - 0.11f)}));
    for (const float side : {-1.0f, 1.0f}) {
      parts.push_back(Soft("Bracket" + at + (side < 0 ? "Left" : "Right"), vec3(0.03f, 0.1f, 0.16f), 0.01f,
                           "Walnut", {vec3(x + side * 0.4f, y - 0.08f, kWall - 0.08f)}));
    }
  }
  const char* plates[] = {"Cloud", "Sky", "Cloud", "Coral"};
  for (int k = 0; k < 4; ++k) {
    parts.push_back(WallDisc(
        "Plate" + std::to_string(k + 1), 0.11f, 0.02f,
        vec3(x - 0.3f + 0.2f * static_cast<float>(k), low + 0.115f, kWall - 0.06f - 0.025f * (k % 2)),
        plates[k]));
  }
  parts.push_back(Part("Rail", Cylinder(0.008, 0.008, 0.96, 8), Paint("Walnut"),
                       {vec3(x, low + 0.06f, kWall - 0.2f), vec3(0, 0, 90)}));
  const char* mugs[] = {"Sunflower", "Teal", "Blush"};
  for (int k = 0; k < 3; ++k)
    parts.push_back(Mug("Mug" + std::to_string(k + 1),
                        vec3(x - 0.3f + 0.3f * static_cast<float>(k), high, kWall - 0.11f), mugs[k]));
  return Group("CrockeryShelf", std::move(parts));
}

// A sunflower pendant high over the table's place, clear of the curtains' view; it casts no shadow on
// the wall.
json PendantLamp() {
  const vec3 at(1.7f, 0, 1.4f);
  return WithoutShadows(
      Group("PendantLamp",
            json::array({
                Part("Cord", Cylinder(0.008, 0.008, 1.0, 8), Paint("Ink"), {vec3(0, kCeiling - 0.5f, 0)}),
                Part("Cap", Cylinder(0.04, 0.04, 0.05, 12), Paint("Brass"), {vec3(0, 4.42f, 0)}),
                Part("Shade", Cylinder(0.24, 0.06, 0.17, 24), Paint("Sunflower"), {vec3(0, 4.31f, 0)}),
                Part("Bulb", Sphere(0.05, 10), Paint("Cloud"), {vec3(0, 4.21f, 0)}),
            }),
            {at}));
}

// A striped runner on the floor in front of the counter, behind the mat upgrade's place.
json Runner() {
  return Group("Runner",
               json::array({
                   Soft("Base", vec3(2.0f, 0.016f, 0.5f), 0.06f, "Coral", {vec3(0, 0.008f, 0)}),
                   Soft("StripeBack", vec3(1.86f, 0.018f, 0.05f), 0.01f, "Cloud", {vec3(0, 0.009f, 0.14f)}),
                   Soft("StripeFront", vec3(1.86f, 0.018f, 0.05f), 0.01f, "Cloud", {vec3(0, 0.009f, -0.14f)}),
               }),
               {vec3(-0.5f, 0, 1.58f)});
}

// A sky-blue kitchen chair at the near end of the table's place, its back to the camera.
json Chair() {
  json parts = json::array({
      Legs("Legs", vec3(0), 0.17f, 0.16f, 0.43f, 0.025f, "Oak"),
      Soft("Seat", vec3(0.44f, 0.05f, 0.42f), 0.02f, "Sky", {vec3(0, 0.455f, 0)}),
      Soft("Cushion", vec3(0.36f, 0.05f, 0.34f), 0.025f, "Sunflower", {vec3(0, 0.5f, 0.01f)}),
      Soft("BackRail", vec3(0.42f, 0.14f, 0.04f), 0.02f, "Sky", {vec3(0, 0.86f, -0.19f)}),
  });
  for (const float side : {-1.0f, 1.0f}) {
    parts.push_back(Part(side < 0 ? "PostLeft" : "PostRight", Cylinder(0.022, 0.022, 0.46, 10), Paint("Oak"),
                         {vec3(side * 0.18f, 0.71f, -0.19f)}));
  }
  return Group("Chair", std::move(parts), {vec3(1.6f, 0, 0.0f), vec3(0, -8, 0)});
}

// A slatted crate of vegetables on the floor: a cabbage, apples, carrots and a lemon.
json VegetableCrate() {
  json parts = json::array({Soft("Bottom", vec3(0.5f, 0.03f, 0.36f), 0.01f, "Oak", {vec3(0, 0.015f, 0)})});
  for (const float y : {0.07f, 0.18f}) {
    const std::string row = y < 0.1f ? "Low" : "High";
    for (const float side : {-1.0f, 1.0f}) {
      const std::string at = row + (side < 0 ? "Front" : "Back");
      parts.push_back(Soft("Slat" + at, vec3(0.5f, 0.07f, 0.025f), 0.01f, "Oak", {vec3(0, y, side * 0.17f)}));
      parts.push_back(Soft("End" + row + (side < 0 ? "Left" : "Right"), vec3(0.025f, 0.07f, 0.32f), 0.01f,
                           "Oak", {vec3(side * 0.24f, y, 0)}));
    }
  }
  parts.push_back(Part("Cabbage", Sphere(0.1, 12), Paint("Leaf"), {vec3(-0.12f, 0.17f, 0.02f)}));
  parts.push_back(Part("AppleOne", Sphere(0.055, 10), Paint("Coral"), {vec3(0.06f, 0.2f, -0.07f)}));
  parts.push_back(Part("AppleTwo", Sphere(0.055, 10), Paint("Coral"), {vec3(0.16f, 0.19f, 0.06f)}));
  parts.push_back(Part("Lemon", Sphere(0.05, 10), Paint("Sunflower"),
                       {vec3(0.02f, 0.19f, 0.08f), vec3(0, 30, 0), vec3(1.3f, 1, 1)}));
  parts.push_back(Part("Carrot", Capsule(0.022, 0.2, 10), Paint("Tangerine"),
                       {vec3(0.08f, 0.24f, 0.0f), vec3(0, 70, 80)}));
  return Group("VegetableCrate", std::move(parts), {vec3(-1.0f, 0, -1.3f), vec3(0, 18, 0)});
}

// A jar of `paint` with a cloud lid standing on `at`.
json Jar(const std::string& name, vec3 at, float height, const std::string& paint) {
  return Group(
      name,
      json::array({
          Part("Glass", RoundedCylinder(0.06, height, 0.02, 16), Paint(paint), {vec3(0, height / 2, 0)}),
          Part("Lid", RoundedCylinder(0.064, 0.03, 0.01, 16), Paint("Cloud"), {vec3(0, height + 0.015f, 0)}),
      }),
      {at});
}

// A three-tier trolley at the front left: jars below, a fruit bowl in the middle, the bread bin on top.
json Trolley() {
  json parts = json::array();
  int post = 0;
  for (const float sx : {-1.0f, 1.0f}) {
    for (const float sz : {-1.0f, 1.0f}) {
      const std::string k = std::to_string(++post);
      parts.push_back(Part("Post" + k, Cylinder(0.018, 0.018, 0.86, 10), Paint("Sky"),
                           {vec3(sx * 0.26f, 0.49f, sz * 0.17f)}));
      parts.push_back(
          Part("Wheel" + k, Sphere(0.032, 10), Paint("Ink"), {vec3(sx * 0.26f, 0.032f, sz * 0.17f)}));
    }
  }
  for (const float y : {0.14f, 0.5f, 0.88f})
    parts.push_back(Soft("Tier" + std::to_string(static_cast<int>(y * 100)), vec3(0.6f, 0.03f, 0.42f), 0.012f,
                         "Cloud", {vec3(0, y, 0)}));
  parts.push_back(Jar("JarOne", vec3(-0.15f, 0.155f, 0), 0.16f, "Tangerine"));
  parts.push_back(Jar("JarTwo", vec3(0.02f, 0.155f, 0.02f), 0.2f, "Sunflower"));
  parts.push_back(Jar("JarThree", vec3(0.18f, 0.155f, -0.02f), 0.14f, "Mint"));
  const std::vector<vec2> bowl{{0, 0}, {0.08f, 0}, {0.16f, 0.05f}, {0.18f, 0.1f}, {0, 0.1f}};
  parts.push_back(
      Group("FruitBowl",
            json::array({
                Part("Bowl", Lathe(bowl, 20), Paint("Teal")),
                Part("Orange", Sphere(0.06, 10), Paint("Tangerine"), {vec3(-0.05f, 0.11f, 0.01f)}),
                Part("Apple", Sphere(0.058, 10), Paint("Coral"), {vec3(0.06f, 0.11f, -0.03f)}),
                Part("Pear", Sphere(0.05, 10), Paint("Mint"),
                     {vec3(0.02f, 0.14f, 0.06f), vec3(0), vec3(1, 1.3f, 1)}),
            }),
            {vec3(0, 0.515f, 0)}));
  parts.push_back(
      Group("BreadBin",
            json::array({
                Soft("Box", vec3(0.4f, 0.22f, 0.3f), 0.08f, "Coral", {vec3(0, 0.11f, 0)}),
                Soft("Lid", vec3(0.36f, 0.025f, 0.02f), 0.008f, "Cloud", {vec3(0, 0.16f, -0.15f)}),
                Part("Knob", Sphere(0.022, 10), Paint("Brass"), {vec3(0, 0.12f, -0.16f)}),
            }),
            {vec3(0, 0.895f, 0)}));
  return Group("Trolley", std::move(parts), {vec3(-1.25f, 0, -3.05f), vec3(0, 12, 0)});
}

// A lemon tree in a big pot at the front right, seen at the foot of tall screens.
json LemonTree() {
  json parts = json::array({PottedPlant("Tree", vec3(0), 0.24f, 1.3f, 12, "Cloud", "Leaf", 38)});
  for (int k = 0; k < 5; ++k) {
    const float a = glm::radians(72.0f * k + 20), r = 0.2f + 0.04f * static_cast<float>(k % 2);
    parts.push_back(Part("Lemon" + std::to_string(k + 1), Sphere(0.045, 10), Paint("Sunflower"),
                         {vec3(std::sin(a) * r, 0.8f + 0.08f * static_cast<float>(k % 3), std::cos(a) * r),
                          vec3(0, 72.0f * k, 0), vec3(1.25f, 1, 1)}));
  }
  return Group("LemonTree", std::move(parts), {vec3(1.3f, 0, -3.2f)});
}

// Nearest the home camera, seen at the foot of tall screens: a round straw mat with a basket of apples
// and a pile of cookbooks, all low, so that the camera's glides pass over them.
json PantryCorner() {
  const std::vector<vec2> basket{{0, 0}, {0.17f, 0}, {0.22f, 0.16f}, {0.23f, 0.2f}, {0, 0.18f}};
  json parts = json::array({
      Part("Mat", RoundedCylinder(1.05, 0.02, 0.008, 40), Paint("Straw"), {vec3(0, 0.01f, 0)}),
      Part("Border", Ring(0.98, 0.04, 40, 6), Paint("Coral"), {vec3(0, 0.02f, 0)}),
      Part("Basket", Lathe(basket, 16), Paint("Cocoa"), {vec3(-0.4f, 0.02f, 0.1f)}),
      Part("Rim", Ring(0.225, 0.03, 20, 6), Paint("Walnut"), {vec3(-0.4f, 0.22f, 0.1f)}),
      Soft("BookBottom", vec3(0.34f, 0.06f, 0.26f), 0.012f, "Teal",
           {vec3(0.45f, 0.05f, -0.15f), vec3(0, 10, 0)}),
      Soft("BookTop", vec3(0.3f, 0.05f, 0.22f), 0.012f, "Sunflower",
           {vec3(0.46f, 0.105f, -0.15f), vec3(0, -8, 0)}),
  });
  const vec3 apples[] = {
      {-0.47f, 0.22f, 0.08f}, {-0.33f, 0.22f, 0.14f}, {-0.4f, 0.23f, 0.0f}, {-0.38f, 0.3f, 0.09f}};
  for (size_t k = 0; k < std::size(apples); ++k) {
    parts.push_back(Part("Apple" + std::to_string(k + 1), Sphere(0.06, 10), Paint(k == 2 ? "Mint" : "Coral"),
                         {apples[k]}));
  }
  return Group("PantryCorner", std::move(parts), {vec3(0.1f, 0, -5.4f)});
}

// The upgrades have the back wall's corners (the plant, jar shelf and clock on the left, the cooker and
// utensils' rail on the right), the table's place by the right wall, the mat in the middle and the
// curtains over the window; the stool stands by the counter's left end. The furniture keeps clear of
// them.
json Kitchen() {
  return Group("Kitchen", json::array({
                              Skirting("White", {-1}),
                              LowerWall("KitchenTiles"),
                              SinkCounter(),
                              TeaTowel(),
                              Kettle(),
                              Window("Window", kHighWindow, kHighWindowSize, ""),
                              Herbs(),
                              CrockeryShelf(),
                              PendantLamp(),
                              Runner(),
                              Chair(),
                              VegetableCrate(),
                              Trolley(),
                              LemonTree(),
                              PantryCorner(),
                          }));
}

}  // namespace

const std::vector<std::string>& RoomModels::Names() {
  static const std::vector<std::string> names{std::string(kFolder) + "/LivingRoom",
                                              std::string(kFolder) + "/Bedroom",
                                              std::string(kFolder) + "/Kitchen"};
  return names;
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> RoomModels::Files() {
  std::vector<std::pair<std::string, json>> files = MaterialFiles();
  json rooms[] = {LivingRoom(), Bedroom(), Kitchen()};
  for (size_t i = 0; i < Names().size(); ++i) {
    // Nothing of the furniture moves: it is drawn as a few merged meshes, cell by cell, so that what
    // stands out of the camera's view is left out of its drawing.
    rooms[i]["components"] = json::array({{{"type", "StaticBatch"}, {"cellSize", 1.5}}});
    files.emplace_back(Names()[i] + ".template.json", json{{"objects", {rooms[i]}}});
  }
  return files;
}
