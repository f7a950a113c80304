// Triangles with per-vertex positions, normals, texture coordinates and colours, kept in CPU memory.
// A plain value: copy it to give an instance its own mesh (each sticker bends its own). Every edit
// bumps version(), which tells the renderer to re-upload and the mesh collider to use the new shape.
// Shared through std::shared_ptr by renderers and colliders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/render/GpuSlot.h"

namespace Engine {

class Mesh {
 public:
  std::string name;

  const std::vector<vec3>& vertices() const { return vertices_; }
  const std::vector<vec3>& normals() const { return normals_; }      // empty, or one per vertex
  const std::vector<vec2>& uv() const { return uv_; }                // empty, or one per vertex
  const std::vector<Color>& colors() const { return colors_; }       // empty (white), or one per vertex
  const std::vector<uint32_t>& indices() const { return indices_; }  // three per triangle

  void SetVertices(std::vector<vec3> vertices);
  void SetNormals(std::vector<vec3> normals);
  void SetUV(std::vector<vec2> uv);
  void SetColors(std::vector<Color> colors);
  void SetIndices(std::vector<uint32_t> indices);
  // In-place access for per-frame deformation; the mesh counts as changed.
  std::vector<vec3>& EditVertices();
  std::vector<vec3>& EditNormals();
  void RecalculateNormals();  // smooth normals from the triangles

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  uint64_t version() const { return version_; }
  // The box around every vertex in the mesh's own space.
  const Bounds& bounds() const;
  // Empty when drawable; otherwise what is wrong (an index out of range, a channel of the wrong length).
  const std::string& Problem() const;

  // A flat grid in the local x-y plane, centred, facing -z (towards a camera that looks along +z),
  // `cellsX` × `cellsY` quads, texture coordinates 0 to 1 from the bottom-left corner.
  static Mesh Grid(vec2 size, int cellsX = 1, int cellsY = 1);
  // The same grid lying flat in the local x-z plane, front facing +y (a sticker on a table); size is
  // along x, then z, and texture v grows towards +z.
  static Mesh Sheet(vec2 size, int cellsX = 1, int cellsZ = 1);
  // A box centred on the origin, four vertices per face so that each face is flat and has 0 to 1 uvs.
  static Mesh Box(vec3 size = vec3(1));

  const GpuSlot& gpu() const { return gpu_; }

 private:
  void Changed() { ++version_; }
  std::string FindProblem() const;

  std::vector<vec3> vertices_;
  std::vector<vec3> normals_;
  std::vector<vec2> uv_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
  uint64_t version_ = 1;
  mutable uint64_t boundsVersion_ = 0;
  mutable Bounds bounds_;
  mutable uint64_t problemVersion_ = 0;
  mutable std::string problem_;
  GpuSlot gpu_;
};

}  // namespace Engine
