/*
 * Keeps a framebuffer with colour and depth renderbuffers and moves its pixels by blitting. Begin
 * makes or reuses it and leaves it bound for drawing; End stretches the colour to the window and
 * leaves that bound, while CopyTo fills another target instead.
 */
#include "engine/backend/GlSceneTarget.h"

#include "engine/backend/GlApi.h"

namespace Engine {

GlSceneTarget::~GlSceneTarget() {
  if (context_->alive) Free();
}

void GlSceneTarget::Free() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a repeated Free harmless and tell Begin to build again even at an unchanged
  // size.
  framebuffer_ = color_ = depth_ = 0;
}

void GlSceneTarget::Begin(int width, int height) {
  if (width != width_ || height != height_ || !framebuffer_) {
    Free();
    width_ = width;
    height_ = height;
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width, height);
}

void GlSceneTarget::CopyTo(const GlSceneTarget& other) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // `other` must have been through Begin: framebuffer name 0 would mean the window.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer_);
  // GL allows only GL_NEAREST when depth is blitted.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, other.framebuffer_);
}

void GlSceneTarget::End(const RectInt& area) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Takes corners, not sizes: x 160 and width 960 end at 1120. An enabled scissor would clip the
  // blit, so callers turn it off first.
  glBlitFramebuffer(0, 0, width_, height_, area.x, area.y, area.x + area.width, area.y + area.height,
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(area.x, area.y, area.width, area.height);
  glEnable(GL_SCISSOR_TEST);
  glScissor(area.x, area.y, area.width, area.height);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine
