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
// An object with no renderer that only groups `children`.
json Group(const std::string& name, json children, const Pose& pose = {});
// A material file of the built-in "Lit" shader in `color` ("#RRGGBB").
json LitMaterial(const std::string& color);

json Sphere(double radius, int segments = 20);
json Cylinder(double bottomRadius, double topRadius, double height, int segments = 20);
json Capsule(double radius, double height, int segments = 16);
json Lathe(const std::vector<Engine::vec2>& profile, int segments);
// A cylinder along y, centred, whose top and bottom edges are rounded by `corner`: a chunky puck.
json RoundedCylinder(double radius, double height, double corner, int segments = 24);
// A ring about y, centred: a tube of `thickness` whose middle runs at `radius` (a trim, a rib).
json Ring(double radius, double thickness, int segments = 24);
// A cushion-like box of `size`, centred on the pose, with edges rounded by about `corner`: a four-sided
// lathe turned square and stretched, so its faces shade softly round. Furniture is built of these.
json RoundedBox(const std::string& name, Engine::vec3 size, double corner,
                const std::vector<std::string>& materials, const Pose& pose = {});

}  // namespace ModelParts
