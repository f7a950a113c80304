/*
 * Builds the furniture upgrades of the living room, bedroom and kitchen as template JSON, putting
 * each together from primitive parts with fixed measurements. One table pairs each model's
 * description with a function that makes its parts, and both the model list and the files are
 * drawn from that table, so their names and order agree. Floor pieces stand on y = 0; wall pieces
 * have the wall at z = 0 and grow into the room towards negative z. Small helpers turn rods, discs
 * and squashed spheres into parts, and the larger makers combine them into named groups. Nothing
 * is kept between calls but the model list.
 */
#include "tools/models/UpgradeModels.h"

#include <cmath>

#include "tools/models/ModelParts.h"
#include "tools/models/RoomObjectModels.h"

namespace {

using namespace ModelParts;
using Engine::vec2;
using Engine::vec3;

using Materials = std::vector<std::string>;

// Forwards to the room objects' palette, so an upgrade and the furniture beside it get the same
// material for the same colour name.
Materials Paint(const std::string& color) {
  return RoomObjectModels::Paint(color);
}

// A capsule of `radius` from `from` to `to`: a cord, a frond, a stem.
json Rod(const std::string& name, vec3 from, vec3 to, double radius, const std::string& color) {
  // `from` and `to` must differ: a zero length would make the division below give NaN, and the
  // part's rotation with it.
  const vec3 along = to - from;
  const float length = glm::length(along);
  // Rounding can leave a component of this unit vector just beyond 1, where acos gives NaN; hence
  // the clamp on the next step.
  const vec3 dir = along / length;
  // A capsule stands along y; tipped back about x by the angle from upright, then turned about y.
  const float tilt = glm::degrees(std::acos(glm::clamp(dir.y, -1.0f, 1.0f)));
  // Tipping by -tilt lays the top of the capsule towards -z, so the heading is measured from -z
  // and both arguments are negated. The teapot's spout runs by (-0.1, 0.09, 0): its tilt is about
  // 48 degrees and its turn 90, which carries the top round to -x. A vertical rod has no heading,
  // and whatever angle comes out does no harm, since a capsule looks the same all round its own
  // axis.
  const float turn = glm::degrees(std::atan2(-dir.x, -dir.z));
  return Part(name, Capsule(radius, length, 12), Paint(color), {(from + to) * 0.5f, vec3(-tilt, turn, 0)});
}

// A round piece facing the room (-z): a disc of `radius` and `thickness` whose back is at `z`.
json Disc(const std::string& name, double radius, double thickness, const std::string& color, vec3 at) {
  // A cylinder is placed by its middle, so it moves half its thickness into the room to leave its
  // back at the given z. The clock's rim, 0.08 thick at z = 0, fills 0 to -0.08. The quarter turn
  // about x in the part then points its axis along z.
  at.z -= static_cast<float>(thickness) / 2;
  return Part(name, RoundedCylinder(radius, thickness, thickness * 0.35, 32), Paint(color),
              {at, vec3(90, 0, 0)});
}

// A squashed sphere: `radii` along x, y and z.
json Blob(const std::string& name, vec3 radii, const std::string& color, vec3 at, vec3 rotation = vec3(0)) {
  // The sphere has radius 0.5, so a scale of twice the radii gives exactly those radii: 0.25
  // becomes a scale of 0.5, and 0.5 * 0.5 is 0.25 again. The scale acts along the sphere's own
  // axes, before the rotation.
  return Part(name, Sphere(0.5, 20), Paint(color), {at, rotation, radii * 2.0f});
}

// The colours of one room's version of an upgrade shared by both rooms.
struct Scheme {
  const char* main;     // the body: a pot, a plank, a rim, a curtain
  const char* second;   // its trim or its picture
  const char* accent;   // a small bright touch
  const char* leaves;   // greens, or a shade of the picture
  const char* leaves2;  // the second green
};

// The values fill the fields by position, so their order must follow the struct. The floor plant
// takes its pot, rim and fronds from a scheme; the hanging plant takes its band and greens.
const Scheme kLivingRoom{"Tangerine", "Cloud", "Coral", "Mint", "Teal"};
const Scheme kBedroom{"Sky", "Cloud", "Sunflower", "Teal", "Mint"};
const Scheme kKitchen{"Coral", "Cloud", "Sunflower", "Mint", "Teal"};

// A potted plant of `fronds` leaves `length` long, leaning out by about `lean` degrees.
json Plant(const Scheme& colors, int fronds, float length, float lean) {
  // The points are (radius, height) pairs spun round the y axis. Starting and ending at radius 0
  // closes the pot below and above; the flat top at 0.44 is hidden under the soil, which fills
  // 0.43 to 0.47.
  const std::vector<vec2> pot{{0, 0}, {0.19f, 0}, {0.2f, 0.02f}, {0.26f, 0.44f}, {0, 0.44f}};
  json leaves = json::array();
  for (int k = 0; k < fronds; ++k) {
    // The fronds share the circle evenly, and every second one is pushed on by 17 degrees to break
    // the regular star. With seven fronds the second stands at 51.4 + 17 = 68.4 degrees.
    const float turn = glm::radians(360.0f * k / fronds + 17.0f * (k % 2));
    // (k * 5) % 3 runs 0, 2, 1, so the tilts run through 0.55, 1 and 0.775 of `lean`, which is
    // therefore the largest tilt and not the average. A lean of 34 gives 18.7, 34 and about 26.4
    // degrees.
    const float tilt = glm::radians(lean * (0.55f + 0.45f * static_cast<float>((k * 5) % 3) / 2));
    const vec3 dir(-std::sin(tilt) * std::sin(turn), std::cos(tilt), -std::sin(tilt) * std::cos(turn));
    // The fronds start at the height of the soil, a little off the middle towards the side they
    // lean to, so their feet stay hidden in the pot.
    const vec3 base(0.05f * dir.x, 0.45f, 0.05f * dir.z);
    // The lengths run through 0.8, 0.9 and 1 of `length`, in step with the tilts: the most upright
    // frond of each three is also the shortest. A length of 0.7 gives 0.56, 0.63 and 0.7.
    const float reach = length * (0.8f + 0.2f * static_cast<float>(k % 3) / 2);
    leaves.push_back(Rod("Frond" + std::to_string(k + 1), base, base + dir * reach, 0.07,
                         k % 2 ? colors.leaves2 : colors.leaves));
  }
  return json::array({
      Part("Pot", Lathe(pot, 24), Paint(colors.main)),
      Part("Rim", Ring(0.265, 0.05), Paint(colors.second), {vec3(0, 0.44f, 0)}),
      Part("Soil", RoundedCylinder(0.235, 0.04, 0.015), Paint("Cocoa"), {vec3(0, 0.45f, 0)}),
      Group("Fronds", std::move(leaves)),
  });
}

// A round rug of rings, with dots round its edge.
json RoundRug() {
  // Ten dots 36 degrees apart on a circle of radius 1; with their own radius of 0.07 they stay
  // inside the base's 1.15. A different count needs a different step.
  json dots = json::array();
  for (int k = 0; k < 10; ++k) {
    const float a = glm::radians(36.0f * k);
    dots.push_back(Part("Dot" + std::to_string(k + 1), RoundedCylinder(0.07, 0.03, 0.01, 16), Paint("Cloud"),
                        {vec3(std::cos(a), 0.016f, std::sin(a))}));
  }
  // The layers overlap and differ in the height of their tops: 0.024 for the base, 0.031 for the
  // dots and 0.033 for the centre. Tops at one height would flicker against each other.
  return json::array({
      Part("Base", RoundedCylinder(1.15, 0.024, 0.01, 48), Paint("Blush"), {vec3(0, 0.012f, 0)}),
      Part("Ring", Ring(0.78, 0.04, 48), Paint("Cloud"), {vec3(0, 0.024f, 0)}),
      Part("Centre", RoundedCylinder(0.45, 0.032, 0.012, 36), Paint("Sunflower"), {vec3(0, 0.017f, 0)}),
      Group("Dots", std::move(dots)),
  });
}

// A rounded rectangular rug: a base, a pale border and a field.
json LongRug(const char* base, const char* border, const char* field) {
  // As on the round rug, each smaller layer ends a little higher: the tops are at 0.024, 0.029 and
  // 0.033. Keep that order when changing a thickness, since each position is half the thickness
  // plus a small lift off the floor.
  return json::array({
      RoundedBox("Base", vec3(2.2f, 0.024f, 1.4f), 0.2, Paint(base), {vec3(0, 0.012f, 0)}),
      RoundedBox("Border", vec3(1.9f, 0.028f, 1.1f), 0.16, Paint(border), {vec3(0, 0.015f, 0)}),
      RoundedBox("Field", vec3(1.6f, 0.032f, 0.8f), 0.12, Paint(field), {vec3(0, 0.017f, 0)}),
  });
}

// A wall shelf of two planks: books below, a stack and a vase with a flower above.
json Shelf(const char* planks, const std::vector<const char*>& books, const char* vase) {
  // `books` needs at least three colours, because the stack on the upper plank takes the second
  // and third without a check. Colours after the fifth get no book, as there are only five widths
  // and heights.
  json row = json::array();
  const float widths[] = {0.09f, 0.07f, 0.1f, 0.08f, 0.09f}, heights[] = {0.36f, 0.3f, 0.4f, 0.33f, 0.28f};
  float x = -0.42f;
  for (size_t i = 0; i < books.size() && i < 5; ++i) {
    // The last colour of the list marks the leaning book, so a list of more than five would leave
    // all five upright.
    const bool leaning = i + 1 == books.size();
    // The lower plank's top is at 0.03, so an upright book's middle is that plus half its height.
    // Tilting the last book swings its foot back by about 0.04 (half of 0.28 times the sine of 16
    // degrees); the shift of 0.05 keeps it out of its neighbour.
    const vec3 at(x + widths[i] / 2 + (leaning ? 0.05f : 0), 0.03f + heights[i] / 2 - (leaning ? 0.01f : 0),
                  -0.14f);
    row.push_back(RoundedBox("Book" + std::to_string(i + 1), vec3(widths[i], heights[i], 0.22f), 0.02,
                             Paint(books[i]), {at, vec3(0, 0, leaning ? -16.0f : 0)}));
    // `x` is the left edge of the next book, with a gap of 0.01 between them: -0.42, then -0.32,
    // -0.24, -0.13 and -0.04.
    x += widths[i] + 0.01f;
  }
  const std::vector<vec2> vaseProfile{{0, 0},         {0.07f, 0},    {0.09f, 0.06f},
                                      {0.05f, 0.16f}, {0.06f, 0.2f}, {0, 0.2f}};
  // The stem starts below the vase's top at 0.2 and ends inside the bloom, so neither end shows.
  json bloom = json::array({
      Part("Vase", Lathe(vaseProfile, 20), Paint(vase)),
      Rod("Stem", vec3(0, 0.15f, 0), vec3(0.02f, 0.34f, 0), 0.012, "Mint"),
      Blob("Bloom", vec3(0.06f, 0.05f, 0.06f), "Sunflower", vec3(0.02f, 0.36f, 0)),
  });
  // The stack's group sits at the middle of the upper plank, so its lower book is raised by 0.06:
  // half the plank and half the book. The vase's group starts at 0.63, the plank's top, and needs
  // no such lift.
  return json::array({
      RoundedBox("LowerPlank", vec3(1.0f, 0.06f, 0.3f), 0.02, Paint(planks), {vec3(0, 0, -0.15f)}),
      RoundedBox("UpperPlank", vec3(1.0f, 0.06f, 0.3f), 0.02, Paint(planks), {vec3(0, 0.6f, -0.15f)}),
      Group("Books", std::move(row)),
      Group("Stack",
            json::array(
                {RoundedBox("Lower", vec3(0.3f, 0.06f, 0.2f), 0.02, Paint(books[1]), {vec3(0, 0.06f, 0)}),
                 RoundedBox("Upper", vec3(0.26f, 0.05f, 0.18f), 0.02, Paint(books[2]),
                            {vec3(0.01f, 0.115f, 0), vec3(0, 8, 0)})}),
            {vec3(-0.25f, 0.6f, -0.15f)}),
      Group("Bloom", std::move(bloom), {vec3(0.26f, 0.63f, -0.15f)}),
  });
}

// A picture frame of `size` facing the room, with its back on the wall; `picture` paints the inside.
json Frame(const std::string& name, vec2 size, const char* border, const char* picture, json motif, vec3 at) {
  // Taking 0.12 off both sides leaves a border 0.06 wide all round. The border's front is at -0.05
  // and the picture's at -0.062, so a motif must reach beyond -0.062 to be seen.
  json parts = json::array({
      RoundedBox("Border", vec3(size, 0.05f), 0.02, Paint(border), {vec3(0, 0, -0.025f)}),
      RoundedBox("Picture", vec3(size - vec2(0.12f), 0.012f), 0.004, Paint(picture), {vec3(0, 0, -0.056f)}),
  });
  // The motif's pieces become direct children of the frame, so their positions are measured from
  // the middle of the frame, with z = 0 at the wall.
  for (auto& piece : motif) parts.push_back(std::move(piece));
  return Group(name, std::move(parts), {at});
}

// Two frames: a landscape with a sun over a hill and, above it, a flower.
json Frames(const char* bigBorder, const char* smallBorder, const char* sky, const char* hill) {
  // The heart's front reaches -0.072 and the petals' only -0.069, so the heart covers their inner
  // ends. Starting at 90 degrees in steps of 72 puts the first petal straight up.
  json petals = json::array({Disc("Heart", 0.05, 0.01, "Sunflower", vec3(0, 0, -0.062f))});
  for (int k = 0; k < 5; ++k) {
    const float a = glm::radians(90.0f + 72.0f * k);
    petals.push_back(Disc("Petal" + std::to_string(k + 1), 0.045, 0.008, "Blush",
                          vec3(0.075f * std::cos(a), 0.075f * std::sin(a), -0.061f)));
  }
  // The hill stays inside the picture, which reaches 0.25 to each side and 0.33 up and down: it is
  // 0.23 wide either way and its foot is at -0.3. Nothing clips a motif that is larger than its
  // picture.
  json landscape = json::array({
      Disc("Sun", 0.07, 0.01, "Sunflower", vec3(0.12f, 0.17f, -0.062f)),
      Blob("Hill", vec3(0.23f, 0.1f, 0.006f), hill, vec3(0, -0.2f, -0.066f)),
  });
  return json::array({
      Frame("BigFrame", vec2(0.62f, 0.78f), bigBorder, sky, std::move(landscape), vec3(-0.05f, -0.27f, 0)),
      Frame("SmallFrame", vec2(0.46f, 0.46f), smallBorder, "Cloud", std::move(petals), vec3(0.09f, 0.46f, 0)),
  });
}

// A hand of the clock about its centre, `angle` degrees from twelve, clockwise.
json Hand(const std::string& name, float angle, vec2 size, float z) {
  // The group's origin is the pivot. With its middle at 0.4 of its length, a blade reaches 0.9 of
  // it outwards and leaves a tail of 0.1 behind the pin: the minute hand runs from -0.022 to
  // 0.198.
  json hand = json::array(
      {RoundedBox("Blade", vec3(size, 0.012f), 0.006, Paint("Ink"), {vec3(0, size.y * 0.4f, 0)})});
  // A positive turn about z goes from x towards y, which is anticlockwise, so the clockwise angle
  // is negated.
  return Group(name, std::move(hand), {vec3(0, 0, z), vec3(0, 0, -angle)});
}

json Clock(const char* rim, const char* pin) {
  json ticks = json::array();
  for (int k = 0; k < 4; ++k) {
    // Sine for x and cosine for y count the angle from twelve, clockwise, as the hands do. The
    // ticks are centred on the face's front at -0.096, so half of each stands out.
    const float a = glm::radians(90.0f * k);
    ticks.push_back(Part("Tick" + std::to_string(k + 1), Sphere(0.022, 10), Paint("Ink"),
                         {vec3(0.21f * std::sin(a), 0.21f * std::cos(a), -0.096f)}));
  }
  // Each layer comes further into the room than the one behind: the fronts are at -0.08 for the
  // rim, -0.096 for the face, -0.106 for the hour hand and -0.114 for the minute hand, with the
  // pin over them all. The angles 300 and 60 point at ten and two.
  return json::array({
      Disc("Rim", 0.32, 0.08, rim, vec3(0)),
      Disc("Face", 0.27, 0.02, "Cloud", vec3(0, 0, -0.076f)),
      Group("Ticks", std::move(ticks)),
      Group("Hands", json::array({Hand("Hour", 300, vec2(0.035f, 0.15f), -0.1f),
                                  Hand("Minute", 60, vec2(0.025f, 0.22f), -0.108f)})),
      Part("Pin", Sphere(0.03, 12), Paint(pin), {vec3(0, 0, -0.112f)}),
  });
}

// A curtain of three soft folds hanging from the rod at its top.
json Curtain(const std::string& name, const char* color, float x) {
  json folds = json::array();
  for (int k = 0; k < 3; ++k) {
    // The folds are 0.17 thick and 0.16 apart, so they overlap and leave no slit; the middle one
    // comes 0.03 forward to give the cloth its relief. Each hangs from the group's origin, so the
    // curtain runs from 0.7 down to -0.8.
    folds.push_back(Part("Fold" + std::to_string(k + 1), Capsule(0.085, 1.5, 16), Paint(color),
                         {vec3(0.16f * static_cast<float>(k - 1), -0.75f, k == 1 ? -0.03f : 0)}));
  }
  return Group(name, std::move(folds), {vec3(x, 0.7f, -0.18f)});
}

// A window of daylight with a sill, a rod and a curtain each side.
json Curtains(const char* curtains, const char* rod) {
  // The glass stands in front of the frame and the bars in front of the glass. The curtains' inner
  // edges are at 0.755 from the middle, just outside the frame's 0.75, so widening the window
  // means moving them too.
  json window = json::array({
      RoundedBox("Frame", vec3(1.5f, 1.1f, 0.06f), 0.03, Paint("Cloud"), {vec3(0, 0, -0.03f)}),
      RoundedBox("Glass", vec3(1.34f, 0.94f, 0.015f), 0.005, Paint("Daylight"), {vec3(0, 0, -0.066f)}),
      RoundedBox("Upright", vec3(0.05f, 0.94f, 0.02f), 0.01, Paint("Cloud"), {vec3(0, 0, -0.08f)}),
      RoundedBox("Crossbar", vec3(1.34f, 0.05f, 0.02f), 0.01, Paint("Cloud"), {vec3(0, 0, -0.08f)}),
  });
  // The quarter turn about z lays the pole along x, reaching 1.15 each way; the finials at 1.17
  // swallow its ends.
  json rodParts = json::array({
      Part("Pole", Cylinder(0.025, 0.025, 2.3, 12), Paint(rod), {vec3(0), vec3(0, 0, 90)}),
      Part("FinialLeft", Sphere(0.05, 12), Paint(rod), {vec3(-1.17f, 0, 0)}),
      Part("FinialRight", Sphere(0.05, 12), Paint(rod), {vec3(1.17f, 0, 0)}),
  });
  return json::array({
      Group("Window", std::move(window)),
      RoundedBox("Sill", vec3(1.66f, 0.07f, 0.18f), 0.03, Paint("Cloud"), {vec3(0, -0.58f, -0.09f)}),
      Group("Rod", std::move(rodParts), {vec3(0, 0.72f, -0.2f)}),
      Curtain("CurtainLeft", curtains, -1.0f),
      Curtain("CurtainRight", curtains, 1.0f),
  });
}

json Pouf(const std::string& name, const char* body, const char* top, vec3 at) {
  // `at` is the middle of the pouf's foot. The button's centre lies just under the top at 0.34, so
  // about half of it shows.
  return Group(
      name,
      json::array({Part("Body", RoundedCylinder(0.34, 0.34, 0.12, 28), Paint(body), {vec3(0, 0.17f, 0)}),
                   Part("Button", Sphere(0.035, 10), Paint(top), {vec3(0, 0.335f, 0)})}),
      {at});
}

// Two floor poufs either side of the table, a pillow on one of them.
json Cushions() {
  // The origin is the middle of the gap between the poufs. The pillow is their sibling and not a
  // child of the right one, so moving that pouf means moving the pillow as well.
  return json::array({
      Pouf("PoufLeft", "Teal", "Sunflower", vec3(-1.45f, 0, 0)),
      Pouf("PoufRight", "Periwinkle", "Cloud", vec3(1.45f, 0, 0.1f)),
      Blob("Pillow", vec3(0.21f, 0.08f, 0.17f), "Blush", vec3(1.43f, 0.42f, 0.08f), vec3(-12, 24, 6)),
  });
}

// A trailing vine hanging from the pot's rim: leaves in pairs, each pair a little smaller and further
// down, turned out either side of the stem.
json Vine(const std::string& name, float turn, int pairs, const Scheme& colors) {
  // `turn` is counted from +z about y, so 180 points straight into the room.
  json chain = json::array();
  const float a = glm::radians(turn);
  const vec3 out(std::sin(a), 0, std::cos(a));
  for (int k = 0; k < pairs; ++k) {
    // Each pair hangs 0.14 lower, 0.02 further out and 0.007 smaller. The fourth is 0.42 down with
    // a size of 0.054. The size runs out after eleven pairs, so a longer vine needs a gentler
    // step.
    const float down = 0.14f * static_cast<float>(k), reach = 0.21f + 0.02f * static_cast<float>(k);
    const float size = 0.075f - 0.007f * static_cast<float>(k);
    for (const float side : {-1.0f, 1.0f}) {
      // A level direction at right angles to `out`, flipped by `side`, which sets the two leaves
      // of a pair apart. The second one also hangs 0.05 lower, so that they don't mirror each
      // other.
      const vec3 across(out.z * side, 0, -out.x * side);
      chain.push_back(Blob("Leaf" + std::to_string(2 * k + (side > 0 ? 2 : 1)),
                           vec3(size * 1.3f, size * 0.7f, size * 0.45f),
                           side > 0 ? colors.leaves : colors.leaves2,
                           out * reach + across * (size * 0.8f) + vec3(0, -down - (side > 0 ? 0.05f : 0), 0),
                           vec3(0, turn, side * 35)));
    }
  }
  return Group(name, std::move(chain));
}

// A pot hung from a bracket's hook by three cords, a leafy crown over its rim and vines trailing down.
json HangingPlant(const Scheme& colors) {
  // The bracket, cords, pot, crown and vines are all placed from these two points, so moving
  // either one keeps the plant joined up. At 0.3 from the wall the pot, 0.22 in radius, clears it
  // by 0.08.
  const vec3 hook(0, 0.74f, -0.3f), pot(0, -0.16f, -0.3f);
  // A bracket on the wall holds the hook out over the room.
  json cords = json::array({
      RoundedBox("Plate", vec3(0.12f, 0.18f, 0.03f), 0.012, Paint("Walnut"),
                 {vec3(0, hook.y + 0.04f, -0.015f)}),
      Rod("Arm", vec3(0, hook.y + 0.04f, -0.02f), hook + vec3(0, 0.04f, 0), 0.018, "Walnut"),
      Part("Hook", Sphere(0.035, 10), Paint("Walnut"), {hook + vec3(0, 0.02f, 0)}),
  });
  for (int k = 0; k < 3; ++k) {
    const float a = glm::radians(120.0f * k + 30);
    // The cords belong to the hanger, whose group has no offset, so the pot's position is added
    // here. They start at the rim's height, just inside its radius, and meet at the hook.
    cords.push_back(Rod("Cord" + std::to_string(k + 1),
                        pot + vec3(0.2f * std::sin(a), 0.3f, 0.2f * std::cos(a)), hook, 0.01, "Cocoa"));
  }
  const std::vector<vec2> potProfile{{0, 0}, {0.15f, 0}, {0.17f, 0.02f}, {0.22f, 0.3f}, {0, 0.3f}};
  json crown = json::array();
  for (int k = 0; k < 4; ++k) {
    // Four tufts 0.1 from the middle, each 0.13 in radius, run into one another and make a single
    // bush; the blob on top closes the middle.
    const float a = glm::radians(90.0f * k + 45);
    crown.push_back(Blob("Tuft" + std::to_string(k + 1), vec3(0.13f, 0.1f, 0.13f),
                         k % 2 ? colors.leaves2 : colors.leaves,
                         vec3(0.1f * std::sin(a), 0.33f, 0.1f * std::cos(a))));
  }
  crown.push_back(Blob("Top", vec3(0.12f, 0.11f, 0.12f), colors.leaves, vec3(0, 0.42f, 0)));
  // All three turns point away from the wall, to the front and the two front quarters, so no
  // leaves trail behind the pot.
  json vines = json::array({Vine("VineLeft", -120, 4, colors), Vine("VineFront", 180, 3, colors),
                            Vine("VineRight", 120, 4, colors)});
  return json::array({
      Group("Hanger", std::move(cords)),
      Group("Pot",
            json::array({Part("Body", Lathe(potProfile, 24), Paint("Cloud")),
                         Part("Band", Ring(0.2, 0.04), Paint(colors.accent), {vec3(0, 0.2f, 0)})}),
            {pot}),
      Group("Bush", std::move(crown), {pot}),
      Group("Vines", std::move(vines), {pot + vec3(0, 0.26f, 0)}),
  });
}

// A bed with its head against the wall (+z): frame on legs, mattress, headboard, blanket and pillows.
json Bed() {
  // The base starts at 0.07 and the legs end at 0.08, so they overlap slightly and show no gap.
  json frame =
      json::array({RoundedBox("Base", vec3(1.24f, 0.3f, 2.0f), 0.05, Paint("Walnut"), {vec3(0, 0.22f, 0)})});
  for (const float x : {-0.55f, 0.55f}) {
    for (const float z : {-0.9f, 0.9f}) {
      frame.push_back(Part("Leg", Cylinder(0.045, 0.04, 0.08, 12), Paint("Walnut"), {vec3(x, 0.04f, z)}));
    }
  }
  // The layers sink into each other by about 0.01: the base ends at 0.37 and the mattress starts
  // at 0.36, the mattress ends at 0.56 and the cover starts at 0.55. Changing one height means
  // shifting everything above it. The fold straddles the cover's upper edge and hides it.
  return json::array({
      Group("Frame", std::move(frame)),
      RoundedBox("Mattress", vec3(1.16f, 0.2f, 1.92f), 0.07, Paint("Cloud"), {vec3(0, 0.46f, 0)}),
      RoundedBox("Headboard", vec3(1.3f, 0.82f, 0.12f), 0.1, Paint("Lilac"), {vec3(0, 0.47f, 1.03f)}),
      Group("Blanket", json::array({RoundedBox("Cover", vec3(1.2f, 0.06f, 1.25f), 0.03, Paint("Periwinkle"),
                                               {vec3(0, 0.58f, -0.34f)}),
                                    RoundedBox("Fold", vec3(1.22f, 0.08f, 0.18f), 0.035, Paint("Sky"),
                                               {vec3(0, 0.6f, 0.26f)})})),
      Group("Pillows", json::array({Blob("PillowLeft", vec3(0.25f, 0.08f, 0.16f), "Sunflower",
                                         vec3(-0.28f, 0.63f, 0.72f), vec3(-8, 0, 0)),
                                    Blob("PillowRight", vec3(0.25f, 0.08f, 0.16f), "Blush",
                                         vec3(0.28f, 0.63f, 0.72f), vec3(-8, 0, 0))})),
  });
}

// A bedside cabinet with a drawer, and a little lamp on it.
json Nightstand() {
  json cabinet = json::array(
      {RoundedBox("Box", vec3(0.5f, 0.46f, 0.42f), 0.05, Paint("Sunflower"), {vec3(0, 0.28f, 0)})});
  for (const float x : {-0.19f, 0.19f}) {
    for (const float z : {-0.15f, 0.15f}) {
      cabinet.push_back(Part("Leg", Cylinder(0.03, 0.025, 0.06, 10), Paint("Walnut"), {vec3(x, 0.03f, z)}));
    }
  }
  // The drawer's front stands out from the box by 0.015. The lamp's heights are counted from the
  // floor and not from the cabinet, whose top is at 0.51, where the foot begins.
  return json::array({
      Group("Cabinet", std::move(cabinet)),
      Group("Drawer",
            json::array({RoundedBox("Front", vec3(0.42f, 0.16f, 0.02f), 0.02, Paint("Cloud"),
                                    {vec3(0, 0.3f, -0.215f)}),
                         Part("Knob", Sphere(0.025, 10), Paint("Walnut"), {vec3(0, 0.3f, -0.235f)})})),
      Group(
          "Lamp",
          json::array({Part("Foot", RoundedCylinder(0.08, 0.04, 0.015), Paint("Walnut"), {vec3(0, 0.53f, 0)}),
                       Part("Stem", Cylinder(0.012, 0.012, 0.2, 10), Paint("Walnut"), {vec3(0, 0.65f, 0)}),
                       Part("Shade", Cylinder(0.13, 0.09, 0.16), Paint("Mint"), {vec3(0, 0.81f, 0)})})),
  });
}

// A kitchen table on four legs, its long side along z, with a fruit bowl and two place mats.
json KitchenTable() {
  // The top's underside is at 0.685 and the legs reach 0.69, ending inside it.
  json frame =
      json::array({RoundedBox("Top", vec3(1.1f, 0.07f, 1.7f), 0.03, Paint("Cocoa"), {vec3(0, 0.72f, 0)})});
  for (const float x : {-0.46f, 0.46f}) {
    for (const float z : {-0.72f, 0.72f}) {
      frame.push_back(Part("Leg", Cylinder(0.045, 0.035, 0.69, 12), Paint("Walnut"), {vec3(x, 0.345f, z)}));
    }
  }
  const std::vector<vec2> bowlProfile{{0, 0}, {0.1f, 0}, {0.2f, 0.06f}, {0.23f, 0.13f}, {0, 0.13f}};
  // The bowl's profile closes flat at 0.13, so it is solid; the fruit is centred above that level
  // and looks half sunk into it.
  json fruit = json::array({
      Part("Bowl", Lathe(bowlProfile, 24), Paint("Sky")),
      Blob("Orange", vec3(0.085f), "Tangerine", vec3(-0.07f, 0.16f, 0.02f)),
      Blob("Apple", vec3(0.08f), "Coral", vec3(0.08f, 0.16f, -0.04f)),
      Blob("Lemon", vec3(0.09f, 0.065f, 0.065f), "Sunflower", vec3(0.01f, 0.2f, 0.08f), vec3(0, 30, 0)),
  });
  return json::array({
      Group("Frame", std::move(frame)),
      Group("Mats", json::array({RoundedBox("MatNear", vec3(0.42f, 0.012f, 0.3f), 0.01, Paint("Mint"),
                                            {vec3(0, 0.762f, -0.52f)}),
                                 RoundedBox("MatFar", vec3(0.42f, 0.012f, 0.3f), 0.01, Paint("Mint"),
                                            {vec3(0, 0.762f, 0.52f)})})),
      // Towards the room's end of the table, so that the fruit stays below the wall's stickers.
      Group("Fruit", std::move(fruit), {vec3(0.1f, 0.76f, -0.45f)}),
  });
}

// A little freestanding cooker: an oven with a window and knobs, a hob and a pot on it.
json Stove() {
  // Three knobs at x = -0.14, 0 and 0.14, turned to face the room and set partly into the oven's
  // front at -0.23.
  json knobs = json::array();
  for (int k = 0; k < 3; ++k) {
    knobs.push_back(Part("Knob" + std::to_string(k + 1), RoundedCylinder(0.035, 0.03, 0.01, 12), Paint("Ink"),
                         {vec3(-0.14f + 0.14f * static_cast<float>(k), 0.62f, -0.235f), vec3(90, 0, 0)}));
  }
  const std::vector<vec2> pot{{0, 0}, {0.13f, 0}, {0.14f, 0.02f}, {0.14f, 0.14f}, {0, 0.14f}};
  // The hob's plate ends at 0.74, which is where the pot's group starts; inside that group the lid
  // and its knob are measured from the pot's own foot.
  return json::array({
      Group("Oven",
            json::array(
                {RoundedBox("Body", vec3(0.56f, 0.7f, 0.46f), 0.05, Paint("Cloud"), {vec3(0, 0.35f, 0)}),
                 RoundedBox("Door", vec3(0.44f, 0.36f, 0.02f), 0.03, Paint("Ink"), {vec3(0, 0.3f, -0.235f)}),
                 RoundedBox("Handle", vec3(0.3f, 0.03f, 0.03f), 0.012, Paint("Sunflower"),
                            {vec3(0, 0.52f, -0.255f)})})),
      Group("Knobs", std::move(knobs)),
      Group("Hob",
            json::array(
                {RoundedBox("Plate", vec3(0.58f, 0.04f, 0.48f), 0.015, Paint("Coral"), {vec3(0, 0.72f, 0)}),
                 Part("Ring", Ring(0.1, 0.025), Paint("Ink"), {vec3(-0.12f, 0.745f, 0.05f)})})),
      Group("Pot",
            json::array({Part("Body", Lathe(pot, 20), Paint("Teal")),
                         Part("Lid", RoundedCylinder(0.145, 0.02, 0.008), Paint("Teal"), {vec3(0, 0.15f, 0)}),
                         Part("Knob", Sphere(0.025, 10), Paint("Sunflower"), {vec3(0, 0.175f, 0)})}),
            {vec3(0.1f, 0.74f, -0.02f)}),
  });
}

// A jar of `color` with a cloud lid, `height` tall, standing at `at`.
json Jar(const std::string& name, float radius, float height, const char* color, vec3 at) {
  // `height` is the glass alone: the lid sits flush on it and adds 0.04, so a jar of 0.34 ends at
  // 0.38.
  return Group(name,
               json::array({Part("Glass", RoundedCylinder(radius, height, radius * 0.35), Paint(color),
                                 {vec3(0, height / 2, 0)}),
                            Part("Lid", RoundedCylinder(radius * 1.05, 0.04, 0.012), Paint("Cloud"),
                                 {vec3(0, height + 0.02f, 0)})}),
               {at});
}

// A wall shelf of two planks: storage jars below, a teapot and a mug above.
json JarShelf() {
  // Colours and heights are matched by index and the loop counts to four, so the two lists and the
  // loop must change together.
  const char* colors[] = {"Tangerine", "Sunflower", "Mint", "Coral"};
  const float heights[] = {0.3f, 0.22f, 0.34f, 0.26f};
  json jars = json::array();
  for (int k = 0; k < 4; ++k) {
    // The jars stand on the plank's top at 0.03. The tallest ends at 0.41 with its lid, well under
    // the upper plank's underside at 0.57.
    jars.push_back(Jar("Jar" + std::to_string(k + 1), 0.085f, heights[k], colors[k],
                       vec3(-0.34f + 0.225f * static_cast<float>(k), 0.03f, -0.15f)));
  }
  // The spout starts inside the body, and the handle's ring is stood upright with its centre on
  // the body's edge, so that only its outer half shows.
  json teapot = json::array({
      Blob("Body", vec3(0.14f, 0.11f, 0.12f), "Sky", vec3(0, 0.11f, 0)),
      Part("Lid", Sphere(0.03, 10), Paint("Cloud"), {vec3(0, 0.23f, 0)}),
      Rod("Spout", vec3(-0.1f, 0.08f, 0), vec3(-0.2f, 0.17f, 0), 0.025, "Sky"),
      Part("Handle", Ring(0.06, 0.025), Paint("Sky"), {vec3(0.14f, 0.12f, 0), vec3(90, 0, 0)}),
  });
  json mug = json::array({
      Part("Cup", RoundedCylinder(0.06, 0.12, 0.015, 16), Paint("Blush"), {vec3(0, 0.06f, 0)}),
      Part("Handle", Ring(0.035, 0.018), Paint("Blush"), {vec3(0.07f, 0.06f, 0), vec3(90, 0, 0)}),
  });
  return json::array({
      RoundedBox("LowerPlank", vec3(1.0f, 0.06f, 0.3f), 0.02, Paint("Walnut"), {vec3(0, 0, -0.15f)}),
      RoundedBox("UpperPlank", vec3(1.0f, 0.06f, 0.3f), 0.02, Paint("Walnut"), {vec3(0, 0.6f, -0.15f)}),
      Group("Jars", std::move(jars)),
      Group("Teapot", std::move(teapot), {vec3(-0.18f, 0.63f, -0.15f)}),
      Group("Mug", std::move(mug), {vec3(0.25f, 0.63f, -0.15f)}),
  });
}

// A utensil rail on the wall: a pan, a ladle and a spatula hanging from its hooks.
json Utensils() {
  json rail = json::array({
      Part("Bar", Cylinder(0.02, 0.02, 0.72, 12), Paint("Walnut"), {vec3(0, 0.6f, -0.09f), vec3(0, 0, 90)}),
      RoundedBox("MountLeft", vec3(0.05f, 0.08f, 0.09f), 0.015, Paint("Walnut"),
                 {vec3(-0.34f, 0.6f, -0.045f)}),
      RoundedBox("MountRight", vec3(0.05f, 0.08f, 0.09f), 0.015, Paint("Walnut"),
                 {vec3(0.34f, 0.6f, -0.045f)}),
  });
  // The dark inside starts at -0.11, exactly where the base's front ends, and so lies on it. The
  // handle ends at 0.2, the base's radius, where it meets the pan's edge.
  json pan = json::array({
      Rod("Handle", vec3(0, 0.58f, -0.1f), vec3(0, 0.2f, -0.1f), 0.025, "Ink"),
      Disc("Base", 0.2, 0.05, "Coral", vec3(0, 0.0f, -0.06f)),
      Disc("Inside", 0.16, 0.01, "Ink", vec3(0, 0.0f, -0.11f)),
  });
  json ladle = json::array({
      Rod("Handle", vec3(0, 0.58f, -0.1f), vec3(0, 0.05f, -0.1f), 0.018, "Teal"),
      Blob("Cup", vec3(0.08f, 0.06f, 0.06f), "Teal", vec3(0, 0.0f, -0.1f)),
  });
  json spatula = json::array({
      Rod("Handle", vec3(0, 0.58f, -0.1f), vec3(0, 0.12f, -0.1f), 0.018, "Sunflower"),
      RoundedBox("Blade", vec3(0.12f, 0.16f, 0.02f), 0.02, Paint("Sunflower"), {vec3(0, 0.03f, -0.1f)}),
  });
  // The offsets keep the three apart along the bar: the pan covers -0.4 to 0, the ladle 0.01 to
  // 0.17 and the spatula 0.22 to 0.34.
  return json::array({
      Group("Rail", std::move(rail)),
      Group("Pan", std::move(pan), {vec3(-0.2f, -0.1f, 0)}),
      Group("Ladle", std::move(ladle), {vec3(0.09f, -0.05f, 0)}),
      Group("Spatula", std::move(spatula), {vec3(0.28f, 0, 0)}),
  });
}

using PartsMaker = json (*)();

// The maker is a plain function pointer, so a lambda in the table can't capture anything: it may
// use only constants such as the colour schemes and its own literals.
struct Entry {
  UpgradeModels::Model model;
  PartsMaker parts;
};

// Room and name together form the file's path, so the pair must be unique. The flag is true for
// the pieces built against a wall and false for those on the floor. The sizes leave a little room
// round the parts: the stove's reach 0.94 up and its entry says 0.95, so a piece that grows may
// need a new size.
const Entry kModels[] = {
    {{"LivingRoom", "Plant", false, vec3(1.3f, 1.45f, 1.3f)}, [] { return Plant(kLivingRoom, 7, 0.7f, 34); }},
    {{"LivingRoom", "Rug", false, vec3(2.4f, 0.06f, 2.4f)}, RoundRug},
    {{"LivingRoom", "Shelf", true, vec3(1.1f, 2.2f, 0.36f)},
     [] {
       return Shelf("Walnut", {"Sky", "Coral", "Sunflower", "Mint", "Periwinkle"}, "Lilac");
     }},
    {{"LivingRoom", "Frames", true, vec3(0.8f, 1.6f, 0.12f)},
     [] { return Frames("Cocoa", "Lilac", "Daylight", "Mint"); }},
    {{"LivingRoom", "Clock", true, vec3(0.7f, 0.7f, 0.16f)}, [] { return Clock("Sunflower", "Coral"); }},
    {{"LivingRoom", "Curtains", true, vec3(2.6f, 1.8f, 0.36f)}, [] { return Curtains("Coral", "Walnut"); }},
    {{"LivingRoom", "Cushions", false, vec3(3.7f, 0.6f, 1.0f)}, Cushions},
    {{"LivingRoom", "HangingPlant", true, vec3(0.9f, 1.8f, 0.8f)}, [] { return HangingPlant(kLivingRoom); }},
    {{"Bedroom", "Bed", false, vec3(1.35f, 1.2f, 2.2f)}, Bed},
    {{"Bedroom", "Nightstand", false, vec3(0.6f, 0.95f, 0.55f)}, Nightstand},
    {{"Bedroom", "Rug", false, vec3(2.3f, 0.06f, 1.5f)}, [] { return LongRug("Lilac", "Cloud", "Mint"); }},
    {{"Bedroom", "Shelf", true, vec3(1.1f, 2.2f, 0.36f)},
     [] {
       return Shelf("Cocoa", {"Coral", "Sunflower", "Teal", "Lilac", "Sky"}, "Mint");
     }},
    {{"Bedroom", "Frames", true, vec3(0.8f, 1.6f, 0.12f)},
     [] { return Frames("Walnut", "Mint", "Blush", "Teal"); }},
    {{"Bedroom", "Clock", true, vec3(0.7f, 0.7f, 0.16f)}, [] { return Clock("Mint", "Lilac"); }},
    {{"Bedroom", "Curtains", true, vec3(2.6f, 1.8f, 0.36f)}, [] { return Curtains("Lilac", "Cocoa"); }},
    {{"Bedroom", "Plant", false, vec3(1.0f, 1.6f, 1.0f)}, [] { return Plant(kBedroom, 9, 0.95f, 16); }},
    {{"Kitchen", "Table", false, vec3(1.15f, 1.1f, 1.8f)}, KitchenTable},
    {{"Kitchen", "Stove", false, vec3(0.6f, 0.95f, 0.55f)}, Stove},
    {{"Kitchen", "Rug", false, vec3(2.3f, 0.06f, 1.5f)},
     [] { return LongRug("Sunflower", "Cloud", "Coral"); }},
    {{"Kitchen", "Plant", false, vec3(1.0f, 1.45f, 1.0f)}, [] { return Plant(kKitchen, 8, 0.8f, 22); }},
    {{"Kitchen", "Shelf", true, vec3(1.1f, 2.2f, 0.36f)}, JarShelf},
    {{"Kitchen", "Utensils", true, vec3(0.9f, 1.4f, 0.3f)}, Utensils},
    {{"Kitchen", "Clock", true, vec3(0.7f, 0.7f, 0.16f)}, [] { return Clock("Tangerine", "Teal"); }},
    {{"Kitchen", "Curtains", true, vec3(2.6f, 1.8f, 0.36f)}, [] { return Curtains("Sunflower", "Walnut"); }},
};

}  // namespace

const std::vector<UpgradeModels::Model>& UpgradeModels::Models() {
  // Filled once, on the first call, in the table's order; the returned reference stays valid until
  // the program ends.
  static const std::vector<Model> models = [] {
    std::vector<Model> list;
    for (const Entry& entry : kModels) list.push_back(entry.model);
    return list;
  }();
  return models;
}

std::string UpgradeModels::TemplateName(const Model& model) {
  // The path has no extension; Files() adds it.
  return std::string(kFolder) + "/" + model.room + "/" + model.name;
}

std::vector<std::pair<std::string, nlohmann::ordered_json>> UpgradeModels::Files() {
  std::vector<std::pair<std::string, json>> files;
  for (const Entry& entry : kModels) {
    // The makers run afresh on each call, and the model's name also names the outer group that
    // holds its parts.
    json model = Group(entry.model.name, entry.parts());
    // The inner braces make `objects` a list holding that one group. The ordered JSON type keeps
    // keys as they were inserted, so the same table gives the same text each time.
    files.emplace_back(TemplateName(entry.model) + ".template.json", json{{"objects", {model}}});
  }
  return files;
}
