#include "engine/backend/GlMesh.h"

#include <epoxy/gl.h>

#include "engine/render/FlatOutline.h"

namespace Engine {
namespace {

constexpr int kFloatsPerVertex = 12;  // position 3, normal 3, uv 2, colour 4

void Interleave(const Mesh& mesh, std::vector<float>& out) {
  const size_t count = mesh.vertices().size();
  out.resize(count * kFloatsPerVertex);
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

void Attribute(GLuint location, int size, int offsetFloats) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                        reinterpret_cast<const void*>(static_cast<uintptr_t>(offsetFloats * sizeof(float))));
}

}  // namespace

GlMesh::GlMesh(GlContextRef context) : context_(std::move(context)) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  Attribute(0, 3, 0);
  Attribute(1, 3, 3);
  Attribute(2, 2, 6);
  Attribute(3, 4, 8);
}

GlMesh::~GlMesh() {
  if (!context_->alive) return;
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

GlMesh& GlMesh::Sync(const Mesh& mesh, const GlContextRef& context) {
  auto* gl = dynamic_cast<GlMesh*>(mesh.gpu().get());
  if (!gl || gl->context_ != context) {
    mesh.gpu().Set(std::make_unique<GlMesh>(context));
    gl = static_cast<GlMesh*>(mesh.gpu().get());
  }
  glBindVertexArray(gl->vertexArray_);
  if (gl->version_ != mesh.version()) gl->Upload(mesh);
  return *gl;
}

void GlMesh::Upload(const Mesh& mesh) {
  Interleave(mesh, staging_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging_.size() * sizeof(float)), staging_.data(),
               GL_DYNAMIC_DRAW);
  // A flat sheet at rest draws as its outline: each of its thousands of triangles would cost the
  // software rasteriser more than the pixels they cover, once for every layer.
  const std::vector<uint32_t> outline = FlatOutline::Find(mesh);
  const std::vector<uint32_t>& indices = outline.empty() ? mesh.indices() : outline;
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  indexCount_ = static_cast<int>(indices.size());
  version_ = mesh.version();
}

void GlMesh::Draw() const {
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace Engine
