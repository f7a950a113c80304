/*
 * Draws a batch of coloured, textured triangles on top of the picture, placed in pixels from the
 * bottom left of the area. Draw uploads the whole batch once, then makes one draw call per
 * command, each with its own texture and clip. It leaves depth testing and culling off and
 * blending on, so whatever draws next has to set the state it needs.
 */
#include "engine/backend/GlOverlay.h"

#include <epoxy/gl.h>

#include <cmath>

#include "engine/backend/GlTexture.h"

namespace Engine {
namespace {

// Maps pixels to GL's range of -1 to 1: in an area 800 wide, x = 200 becomes -0.5.
const char* const kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The texture is multiplied by the vertex colour, so a white texture shows that colour unchanged.
const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() {
  fragColor = texture(u_texture, v_uv) * v_color;
}
)";

}  // namespace

std::unique_ptr<GlOverlay> GlOverlay::Create(const GlContextRef& context, std::string& error) {
  auto program = GlProgram::Build("Overlay", {kVertex, kFragment}, context, error);
  if (!program) return nullptr;
  return std::unique_ptr<GlOverlay>(new GlOverlay(std::move(program), context));
}

GlOverlay::GlOverlay(std::unique_ptr<GlProgram> program, GlContextRef context)
    : program_(std::move(program)),
      arrays_(std::move(context), sizeof(OverlayVertex),
              {{0, 2, offsetof(OverlayVertex, position)},
               {1, 2, offsetof(OverlayVertex, uv)},
               {2, 4, offsetof(OverlayVertex, color)}}) {}

void GlOverlay::Draw(const OverlayBatch& batch, const RectInt& area, const Texture& white) {
  if (batch.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5 +
  // 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_->Use();
  program_->Set("u_screenSize", vec2(area.width, area.height));
  program_->Set("u_texture", 0);
  arrays_.Upload(batch.vertices().data(), batch.vertices().size() * sizeof(OverlayVertex),
                 batch.indices().data(), batch.indices().size() * sizeof(uint32_t), GL_STREAM_DRAW);
  // The unit has to match the 0 given to u_texture above.
  glActiveTexture(GL_TEXTURE0);
  for (const OverlayBatch::Command& command : batch.commands()) {
    GlTexture::Sync(command.texture ? *command.texture : white, arrays_.context());
    Scissor(command, area);
    // GL takes the start as a byte offset: firstIndex 6 means byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(command.firstIndex * sizeof(uint32_t)));
  }
  // A scissor left on by the last command would also cut later drawing and clears.
  glDisable(GL_SCISSOR_TEST);
}

void GlOverlay::Scissor(const OverlayBatch::Command& command, const RectInt& area) const {
  if (!command.clip) {
    // The command before may have left its scissor on.
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Rect clip = Rect::Intersect(
      *command.clip, Rect{0, 0, static_cast<float>(area.width), static_cast<float>(area.height)});
  // Rounds outward so that partly covered pixels are kept: a clip from x 10.4 to 20.2 gives left
  // 10 and width 11.
  const int left = static_cast<int>(std::floor(clip.x)), bottom = static_cast<int>(std::floor(clip.y));
  const int right = static_cast<int>(std::ceil(clip.xMax())), top = static_cast<int>(std::ceil(clip.yMax()));
  glEnable(GL_SCISSOR_TEST);
  // Clips are relative to the area but glScissor is not, so the area's corner is added.
  glScissor(area.x + left, area.y + bottom, right - left, top - bottom);
}

}  // namespace Engine
