// Triangles with per-vertex positions, normals, texture coordinates and colours, kept in CPU memory.
// A plain value: copy it to give an instance its own mesh (each sticker bends its own). Every edit
// bumps version(), which tells the renderer to re-upload and the mesh collider to use the new shape; a
// version is never given to two shapes, so it names the shape even after the mesh is freed. Shared through
// std::shared_ptr by renderers and colliders.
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
  // Bumped only when the triangles or the number of vertices may have changed, not when vertices move.
  uint64_t topologyVersion() const { return topologyVersion_; }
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
  // A surface of revolution about the local y axis, `segments` around: `profile` holds (radius, height)
  // points from the bottom up, so that the outside faces out; a point of radius 0 closes it. Corners
  // of more than kLatheSharpDegrees stay sharp, gentler bends are shaded smooth. u runs around from
  // +x, v along the profile. Rounded props (a pen's body, a pet's ear) are drawn as profiles.
  static Mesh Lathe(const std::vector<vec2>& profile, int segments = 24);
  // Closed shapes centred on the origin, built on Lathe: a cylinder along y (a cone when one radius
  // is 0), a sphere, and a capsule `height` tall overall with round ends of `radius`.
  static Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments = 24);
  static Mesh Sphere(float radius, int segments = 24);
  static Mesh Capsule(float radius, float height, int segments = 24);
  static constexpr float kLatheSharpDegrees = 35;
  // Adds to a lathe profile the arc of `radius` about `centre` (radius, height) from `fromDegrees` to
  // `toDegrees` (0 points out from the axis, 90 up) in `steps` pieces; its first point is left out when
  // the profile already ends there, and radii that would fall below 0 stay on the axis.
  static void AppendArc(std::vector<vec2>& profile, vec2 centre, float radius, float fromDegrees,
                        float toDegrees, int steps);

  const GpuSlot& gpu() const { return gpu_; }

 private:
  void Changed() { version_ = NextVersion(); }
  static uint64_t NextVersion();
  std::string FindProblem() const;

  std::vector<vec3> vertices_;
  std::vector<vec3> normals_;
  std::vector<vec2> uv_;
  std::vector<Color> colors_;
  std::vector<uint32_t> indices_;
  uint64_t version_ = NextVersion();
  uint64_t topologyVersion_ = 1;
  mutable uint64_t boundsVersion_ = 0;
  mutable Bounds bounds_;
  mutable uint64_t problemVersion_ = 0;
  mutable std::string problem_;
  GpuSlot gpu_;
};

}  // namespace Engine
