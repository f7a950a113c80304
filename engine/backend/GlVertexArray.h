// A vertex array with its interleaved vertex buffer and its index buffer, made and freed together:
// the GL side of every drawn mesh and of the 2D overlay. Attributes are floats. Frees its GL objects
// unless the context is already gone. Backend-internal; includes no GL header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "engine/backend/GlContext.h"

namespace Engine {

class GlVertexArray {
 public:
  struct Attribute {
    uint32_t location;
    int floats;     // 1 to 4
    size_t offset;  // bytes from the start of a vertex
  };

  GlVertexArray(GlContextRef context, size_t stride, std::initializer_list<Attribute> attributes);
  ~GlVertexArray();
  GlVertexArray(const GlVertexArray&) = delete;
  GlVertexArray& operator=(const GlVertexArray&) = delete;

  const GlContextRef& context() const { return context_; }
  // Binds the array, with its index buffer, and its vertex buffer.
  void Bind() const;
  // Binds, then replaces both buffers' contents; `usage` is the GL usage hint of both.
  void Upload(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes,
              uint32_t usage) const;

 private:
  GlContextRef context_;
  uint32_t array_ = 0;
  uint32_t vertices_ = 0;
  uint32_t indices_ = 0;
};

}  // namespace Engine
