// The GPU copy of a Mesh: one vertex array with an interleaved buffer (position, normal, uv, colour;
// missing channels filled with defaults) and an index buffer, re-uploaded whenever the mesh's
// version changes; a flat sheet at rest gets the few triangles of its outline instead of its own (see
// FlatOutline). Lives in the mesh's GPU slot; frees its GL objects unless the context is gone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlVertexArray.h"
#include "engine/render/Mesh.h"

namespace Engine {

class GlMesh final : public GpuResource {
 public:
  explicit GlMesh(GlContextRef context);

  // The up-to-date GL copy of `mesh` (which must have no Problem()), its vertex array bound.
  static GlMesh& Sync(const Mesh& mesh, const GlContextRef& context);
  void Draw() const;

 private:
  void Upload(const Mesh& mesh);

  const GlContextRef& context() const { return arrays_.context(); }

  GlVertexArray arrays_;
  uint64_t version_ = 0;
  int indexCount_ = 0;
  std::vector<float> staging_;
};

}  // namespace Engine
