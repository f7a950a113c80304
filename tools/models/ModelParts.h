// The pieces that the model tool writes content from: an object of a template with a mesh shape and
// materials, a lit material file, and lathe profiles as the mesh form's JSON. Shared by the pen, pet
// and room object makers; describes JSON only and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "nlohmann/json.hpp"

namespace ModelParts {

using json = nlohmann::ordered_json;

// Where a part sits under its parent: position, Euler degrees, scale.
struct Pose {
  Engine::vec3 position{0};
  Engine::vec3 rotation{0};
  Engine::vec3 scale{1};
};

// An object named `name` drawing `mesh` (a mesh form) with `materials` (asset names) in its layers.
json Part(const std::string& name, json mesh, const std::vector<std::string>& materials,
          const Pose& pose = {});
// `object` with every renderer in it and below it left out of the shadows (a skirting board along a
// whole wall would stripe the room).
json WithoutShadows(json object);
// An object with no renderer that only groups `children`.
json Group(const std::string& name, json children, const Pose& pose = {});
// A material file of the built-in "Lit" shader in `color` ("#RRGGBB").
json LitMaterial(const std::string& color);
// The same with the texture `texture` (an asset name) tinted by `color`, repeated `tiling` times.
json LitMaterial(const std::string& color, const std::string& texture, Engine::vec2 tiling = Engine::vec2(1));
// A material of the "Unlit" shader showing `texture` as it is: a view through a window, daylight.
json UnlitMaterial(const std::string& texture);

// A box of `size`, centred, each face with its own 0 to 1 texture coordinates.
json Box(Engine::vec3 size);
// A flat rectangle in the local x-y plane, centred, facing -z (a picture on a wall).
json Grid(double width, double height);
json Sphere(double radius, int segments = 20);
json Cylinder(double bottomRadius, double topRadius, double height, int segments = 20);
json Capsule(double radius, double height, int segments = 16);
json Lathe(const std::vector<Engine::vec2>& profile, int segments);
// A cylinder along y, centred, whose top and bottom edges are rounded by `corner`: a chunky puck.
json RoundedCylinder(double radius, double height, double corner, int segments = 24);
// A ring about y, centred: a tube of `thickness` whose middle runs at `radius` (a trim, a rib), its
// section rounded in `steps` pieces.
json Ring(double radius, double thickness, int segments = 24, int steps = 12);
// A cushion-like box of `size`, centred on the pose, with edges rounded by about `corner`: a four-sided
// lathe turned square and stretched, so its faces shade softly round. Furniture is built of these.
// Each rounded edge is turned in `steps` pieces.
json RoundedBox(const std::string& name, Engine::vec3 size, double corner,
                const std::vector<std::string>& materials, const Pose& pose = {}, int steps = 3);

}  // namespace ModelParts
