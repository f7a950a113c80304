#include "engine/backend/GlTexture.h"

#include <epoxy/gl.h>

namespace Engine {

GlTexture::GlTexture(GlContextRef context) : context_(std::move(context)) {
  glGenTextures(1, &name_);
}

GlTexture::~GlTexture() {
  if (context_->alive) glDeleteTextures(1, &name_);
}

GlTexture& GlTexture::Sync(const Texture& texture, const GlContextRef& context) {
  auto* gl = dynamic_cast<GlTexture*>(texture.gpu().get());
  if (!gl || gl->context_ != context) {
    texture.gpu().Set(std::make_unique<GlTexture>(context));
    gl = static_cast<GlTexture*>(texture.gpu().get());
  }
  glBindTexture(GL_TEXTURE_2D, gl->name_);
  if (gl->width_ != texture.width() || gl->height_ != texture.height()) {
    gl->UploadWhole(texture);
  } else if (!texture.dirtyRect().empty()) {
    gl->UploadRegion(texture, texture.dirtyRect());
  }
  texture.ClearDirty();
  texture.ReleaseUploadedPixels();
  gl->ApplySampling(texture);
  return *gl;
}

void GlTexture::UploadWhole(const Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels().data());
  width_ = texture.width();
  height_ = texture.height();
  if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  sampled_ = false;
}

void GlTexture::UploadRegion(const Texture& texture, const RectInt& region) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, region.x);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, region.y);
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, texture.pixels().data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::ApplySampling(const Texture& texture) {
  if (sampled_ && filter_ == texture.filter && wrap_ == texture.wrap) return;
  filter_ = texture.filter;
  wrap_ = texture.wrap;
  sampled_ = true;
  const bool point = filter_ == FilterMode::Point;
  const GLint magnify = point ? GL_NEAREST : GL_LINEAR;
  const GLint minify =
      texture.mipmaps() ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : magnify;
  const GLint wrap = wrap_ == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Engine
