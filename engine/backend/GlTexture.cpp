/*
 * Sync is the way in: it finds or makes the GPU copy in the texture's slot, binds it, then does a
 * whole upload, a region upload or none, judged by size and dirty rectangle. The upload, swizzle
 * and sampling steps act on whatever is bound to GL_TEXTURE_2D, so they rely on that bind. A whole
 * upload chooses the packing; a region upload must fit that packing or turn into a whole one.
 */
#include "engine/backend/GlTexture.h"

#include "engine/backend/GlApi.h"

namespace Engine {

GlTexture::GlTexture(GlContextRef context) : context_(std::move(context)) {
  glGenTextures(1, &name_);
}

GlTexture::~GlTexture() {
  if (context_->alive) glDeleteTextures(1, &name_);
}

GlTexture& GlTexture::Sync(const Texture& texture, const GlContextRef& context, bool repeat) {
  auto* gl = dynamic_cast<GlTexture*>(texture.gpu().get());
  // A copy made for another context is replaced, as its texture name means nothing in this one.
  if (!gl || gl->context_ != context) {
    texture.gpu().Set(std::make_unique<GlTexture>(context));
    gl = static_cast<GlTexture*>(texture.gpu().get());
  }
  glBindTexture(GL_TEXTURE_2D, gl->name_);
  // A new copy has size 0 by 0, so its first Sync lands here; a resized texture does too, since a
  // region upload cannot change the storage's size.
  if (gl->width_ != texture.width() || gl->height_ != texture.height()) {
    gl->UploadWhole(texture);
  } else if (!texture.dirtyRect().empty()) {
    gl->UploadRegion(texture, texture.dirtyRect());
  }
  // These come after the uploads, which read the dirty rectangle and the CPU texels.
  texture.ClearDirty();
  texture.ReleaseUploadedPixels();
  gl->ApplySampling(texture, repeat ? WrapMode::Repeat : texture.wrap);
  return *gl;
}

// Alpha is not tested because both packings keep it: (200, 200, 200, 90) fits Grey and (7, 0, 0,
// 255) fits Red.
bool GlTexture::Holds(const Texture& texture, const RectInt& region, Packing packing) {
  if (packing == Packing::Rgba) return true;
  if (!texture.hasPixels()) return false;
  for (int y = region.y; y < region.yMax(); ++y) {
    const Color32* row = texture.pixels().data() + static_cast<size_t>(y) * texture.width();
    for (int x = region.x; x < region.xMax(); ++x) {
      const bool held = packing == Packing::Grey ? row[x].r == row[x].g && row[x].g == row[x].b
                                                 : row[x].g == 0 && row[x].b == 0;
      if (!held) return false;
    }
  }
  return true;
}

GlTexture::Packing GlTexture::PackingOf(const Texture& texture, const RectInt& region) {
  // Black texels fit both packings, and Grey, tried first, wins.
  for (const Packing packing : {Packing::Grey, Packing::Red}) {
    if (Holds(texture, region, packing)) return packing;
  }
  return Packing::Rgba;
}

std::vector<uint8_t> GlTexture::RedAndAlpha(const Texture& texture, const RectInt& region) {
  std::vector<uint8_t> packed(static_cast<size_t>(region.width) * region.height * 2);
  uint8_t* out = packed.data();
  for (int y = region.y; y < region.yMax(); ++y) {
    const Color32* row = texture.pixels().data() + static_cast<size_t>(y) * texture.width();
    for (int x = region.x; x < region.xMax(); ++x) {
      *out++ = row[x].r;
      *out++ = row[x].a;
    }
  }
  return packed;
}

void GlTexture::UploadWhole(const Texture& texture) {
  const RectInt whole{0, 0, texture.width(), texture.height()};
  packing_ = context_->desktop ? PackingOf(texture, whole) : Packing::Rgba;
  // Pixel-store settings belong to the context, not the texture, so values left by another upload
  // would shift the rows read here.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  if (packing_ == Packing::Rgba) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
  } else {
    // Rows of two-byte texels need not end on a multiple of four: three texels take 6 bytes, which
    // an alignment of 4 would step over as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, texture.width(), texture.height(), 0, GL_RG, GL_UNSIGNED_BYTE,
                 RedAndAlpha(texture, whole).data());
  }
  if (context_->desktop) ApplySwizzle();
  width_ = texture.width();
  height_ = texture.height();
  if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
  // ApplySampling compares only filter and wrap, so this makes it set the minifying filter again
  // in case mipmaps came or went.
  sampled_ = false;
}

void GlTexture::UploadRegion(const Texture& texture, const RectInt& region) {
  if (packing_ != Packing::Rgba) {
    // New texels that two channels no longer hold: the whole texture goes again, in four if need be.
    if (!Holds(texture, region, packing_)) return UploadWhole(texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RG,
                    GL_UNSIGNED_BYTE, RedAndAlpha(texture, region).data());
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL finds the region inside the full image: at x 10, y 4 of a 64-wide texture it starts at
    // texel 4 * 64 + 10 = 266 and steps 64 per row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width());
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, region.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, region.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.pixels().data());
    // The packed branch above sends tightly packed rows and counts on these being zero.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  }
  if (texture.mipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

// Alpha is stored in the second channel, which GL calls green: a Grey texel stored as (200, 90) is
// sampled as (200, 200, 200, 90), a Red one stored as (7, 255) as (7, 0, 0, 255).
void GlTexture::ApplySwizzle() {
  const GLint green = packing_ == Packing::Rgba ? GL_GREEN : packing_ == Packing::Grey ? GL_RED : GL_ZERO;
  const GLint blue = packing_ == Packing::Rgba ? GL_BLUE : packing_ == Packing::Grey ? GL_RED : GL_ZERO;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, green);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, blue);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, packing_ == Packing::Rgba ? GL_ALPHA : GL_GREEN);
}

void GlTexture::ApplySampling(const Texture& texture, WrapMode wrap) {
  if (sampled_ && filter_ == texture.filter && wrap_ == wrap) return;
  filter_ = texture.filter;
  wrap_ = wrap;
  sampled_ = true;
  const bool point = filter_ == FilterMode::Point;
  const GLint magnify = point ? GL_NEAREST : GL_LINEAR;
  // A mipmap filter on a texture without its mipmap levels would leave it incomplete, and it would
  // not sample its texels.
  const GLint minify =
      texture.mipmaps() ? (point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR) : magnify;
  const GLint edges = wrap_ == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edges);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edges);
}

}  // namespace Engine
