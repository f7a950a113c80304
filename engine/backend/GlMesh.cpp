/*
 * Keeps a mesh's vertices and indices in GL buffers. Sync finds or makes the copy in the mesh's
 * GPU slot, binds its vertex array and uploads when the versions differ. Draw uses whatever vertex
 * array is bound, so it has to follow Sync before another one is bound.
 */
#include "engine/backend/GlMesh.h"

#include "engine/backend/GlApi.h"

#include "engine/render/FlatOutline.h"

namespace Engine {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

void Interleave(const Mesh& mesh, std::vector<float>& out) {
  const size_t count = mesh.vertices().size();
  out.resize(count * kFloatsPerVertex);
  // A channel that is not empty is read for every vertex, so it must be at least as long as the
  // positions.
  const bool normals = !mesh.normals().empty(), uv = !mesh.uv().empty(), colors = !mesh.colors().empty();
  for (size_t i = 0; i < count; ++i) {
    float* v = &out[i * kFloatsPerVertex];
    const vec3 p = mesh.vertices()[i];
    const vec3 n = normals ? mesh.normals()[i] : vec3(0, 0, -1);
    const vec2 t = uv ? mesh.uv()[i] : vec2(0);
    const Color c = colors ? mesh.colors()[i] : kWhite;
    const float values[kFloatsPerVertex] = {p.x, p.y, p.z, n.x, n.y, n.z, t.x, t.y, c.r, c.g, c.b, c.a};
    std::copy(values, values + kFloatsPerVertex, v);
  }
}

}  // namespace

// The offsets repeat the order Interleave writes: in a vertex of 48 bytes the normal is at 12, the
// uv at 24 and the colour at 32.
GlMesh::GlMesh(GlContextRef context)
    : arrays_(std::move(context), kFloatsPerVertex * sizeof(float),
              {{0, 3, 0}, {1, 3, 3 * sizeof(float)}, {2, 2, 6 * sizeof(float)}, {3, 4, 8 * sizeof(float)}}) {}

GlMesh& GlMesh::Sync(const Mesh& mesh, const GlContextRef& context) {
  auto* gl = dynamic_cast<GlMesh*>(mesh.gpu().get());
  // Replaces an empty slot, another kind of resource, or a copy made for a different context,
  // whose GL names do not hold here.
  if (!gl || gl->context() != context) {
    mesh.gpu().Set(std::make_unique<GlMesh>(context));
    gl = static_cast<GlMesh*>(mesh.gpu().get());
  }
  gl->arrays_.Bind();
  if (gl->version_ != mesh.version()) gl->Upload(mesh);
  return *gl;
}

void GlMesh::Upload(const Mesh& mesh) {
  Interleave(mesh, staging_);
  // A flat sheet at rest draws as its outline: each of its thousands of triangles would cost the
  // software rasteriser more than the pixels they cover, once for every layer.
  const std::vector<uint32_t> outline = FlatOutline::Find(mesh);
  // The vertices are uploaded whole in both cases; only the index list gets shorter.
  const std::vector<uint32_t>& indices = outline.empty() ? mesh.indices() : outline;
  arrays_.Upload(staging_.data(), staging_.size() * sizeof(float), indices.data(),
                 indices.size() * sizeof(uint32_t), GL_DYNAMIC_DRAW);
  indexCount_ = static_cast<int>(indices.size());
  version_ = mesh.version();
}

void GlMesh::Draw() const {
  // The null pointer is an offset: start at byte 0 of the bound index buffer.
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Engine
