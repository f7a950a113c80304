// Finds the few triangles that draw a mesh exactly as its own triangles do, when there are such: the
// mesh lies in one plane, its texture coordinates, normals and colours change linearly across it, and
// its triangles cover their convex outline once (a subdivided sheet at rest). The renderer then draws a
// fan over the outline's corners, made of the mesh's own vertices, which the software rasteriser sets
// up thousands of times faster. Pure CPU work on a Mesh: it never changes the mesh.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

class FlatOutline {
 public:
  // The fan's indices into mesh.vertices(), wound as the mesh's triangles are; empty when the mesh must
  // be drawn whole (bent, not linear, holed, overlapping, or already no larger than the fan).
  static std::vector<uint32_t> Find(const Mesh& mesh);
};

}  // namespace Engine
