/*
 * Records the attribute layout once, at construction, so that a later Bind restores it whole and
 * Upload only replaces the buffers' contents.
 */
#include "engine/backend/GlVertexArray.h"

#include "engine/backend/GlApi.h"

namespace Engine {

GlVertexArray::GlVertexArray(GlContextRef context, size_t stride, std::initializer_list<Attribute> attributes)
    : context_(std::move(context)) {
  glGenVertexArrays(1, &array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  Bind();
  // The vertex array remembers its index buffer, so this must follow Bind, which then need not
  // repeat it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(attribute.location);
    // Each attribute captures the buffer bound to GL_ARRAY_BUFFER at this moment; the offset
    // travels as a pointer but counts bytes into that buffer.
    glVertexAttribPointer(attribute.location, attribute.floats, GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
  }
}

GlVertexArray::~GlVertexArray() {
  if (!context_->alive) return;
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  glDeleteVertexArrays(1, &array_);
}

void GlVertexArray::Bind() const {
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
}

void GlVertexArray::Upload(const void* vertices, size_t vertexBytes, const void* indices, size_t indexBytes,
                           uint32_t usage) const {
  Bind();
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices, usage);
}

}  // namespace Engine
