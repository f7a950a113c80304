// The pieces that the rooms' furniture is built of, as template JSON: rows of books, potted plants, a
// window with its daylight and curtains, framed prints, shelves, skirting and the materials they wear
// ("Rooms/Materials/<Name>", flat palette colours and the baked textures of content/textures-src).
// Each piece is placed in its room's frame: x to the right, y up from the floor, z towards the back
// wall, whose face is at kWall. Describes JSON only; RoomModels lays the rooms out.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "tools/models/ModelParts.h"

namespace RoomPieces {

using Engine::vec2;
using Engine::vec3;
using ModelParts::json;

constexpr float kWall = 2.5f;       // the back wall's face, where the stickers stick
constexpr float kHalfWidth = 3.0f;  // the side walls' faces, either side of the middle
constexpr float kCeiling = 5.4f;    // the ceiling's face, over the upgrades' hanging plant and curtains
constexpr float kFront = -16.0f;    // the front wall's face, behind every camera
// The archway through the side wall between two rooms: from its front edge to its back edge along z,
// and up to its top. The camera glides between the rooms through it: wide and high enough that the
// straight flights from the first room's home view to the far room's upgrades pass under its head.
constexpr float kArchFront = -10.6f, kArchBack = 0.6f, kArchTop = 4.4f;

// The material of a named paint, a list of one for a part.
std::vector<std::string> Paint(const std::string& name);
// Every material file the pieces name, as (name inside the content folder with its extension, contents).
std::vector<std::pair<std::string, json>> MaterialFiles();

// `count` books standing side by side from `at` (the left end of their bottom) to the right, in the
// paints of `paints` in turn, heights and widths varied by `seed`; the last one leans when `lean`.
json Books(const std::string& name, vec3 at, int count, const std::vector<std::string>& paints, int seed,
           bool lean = false);
// A pot of `potPaint` standing on `at` with `leaves` leaves of `leafPaint` fanned up to about `height`,
// each leaning out by up to `lean` degrees (less for a plant in a corner).
json PottedPlant(const std::string& name, vec3 at, float potRadius, float height, int leaves,
                 const std::string& potPaint, const std::string& leafPaint, float lean = 50);
// A window on the back wall around `centre` with its panes of daylight (`size`), sill and frame, and
// curtains of `curtainPaint` gathered either side under a rod; none when `curtainPaint` is empty (a
// room upgrade hangs them).
json Window(const std::string& name, vec2 centre, vec2 size, const std::string& curtainPaint);
// A print of `art` (a texture) in a frame of `framePaint`, hung on the back wall around `centre`.
json Frame(const std::string& name, vec2 centre, vec2 size, const std::string& art,
           const std::string& framePaint);
// An open shelf unit standing on the floor against the back wall, around `x`, `size` overall: two
// sides, a back, a top, a bottom and a board whose top is at each height of `boards`.
json ShelfUnit(const std::string& name, float x, vec3 size, const std::vector<float>& boards,
               const std::string& paint);
// The board that runs along the foot of the back and side walls, and the moulding under the ceiling;
// neither casts a shadow. Each side wall of `archSides` (-1 the left, 1 the right) has the archway, with
// no board across it and a frame around it.
json Skirting(const std::string& paint, const std::vector<int>& archSides);
// Four tapered legs under the corners (±x, ±z) of a piece of furniture centred on `at`, `height` tall.
json Legs(const std::string& name, vec3 at, float x, float z, float height, float radius,
          const std::string& paint);

}  // namespace RoomPieces
