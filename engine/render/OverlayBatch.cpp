/*
 * Collects quads into one vertex list and one index list, cut into commands that each cover a run
 * of indices. AddRect goes through AddQuad, which drops clipped quads and either extends the last
 * command or starts another.
 */
#include "engine/render/OverlayBatch.h"

namespace Engine {
namespace {

bool OutsideClip(const std::array<OverlayVertex, 4>& corners, const Rect& clip) {
  vec2 low = corners[0].position, high = corners[0].position;
  for (const OverlayVertex& v : corners) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  // Tests the box around the corners, so a tilted quad may be kept though none of it shows. Merely
  // touching the clip's edge counts as outside.
  return high.x <= clip.x || high.y <= clip.y || low.x >= clip.xMax() || low.y >= clip.yMax();
}

}  // namespace

void OverlayBatch::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
}

void OverlayBatch::AddQuad(const std::array<OverlayVertex, 4>& corners, std::shared_ptr<Texture> texture,
                           const std::optional<Rect>& clip) {
  if (clip && OutsideClip(corners, *clip)) return;
  // Only the last command is compared, because joining an earlier one would change the draw order.
  // Quads with textures A, A, B give index runs 0 to 11 and 12 to 17.
  const bool joins =
      !commands_.empty() && commands_.back().texture == texture && commands_.back().clip == clip;
  if (!joins) commands_.push_back({std::move(texture), clip, static_cast<uint32_t>(indices_.size()), 0});
  const auto base = static_cast<uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  commands_.back().indexCount += 6;
}

void OverlayBatch::AddRect(const Rect& rect, const Color& color, std::shared_ptr<Texture> texture,
                           const Rect& uv, const std::optional<Rect>& clip) {
  AddQuad({OverlayVertex{{rect.x, rect.y}, {uv.x, uv.y}, color},
           OverlayVertex{{rect.x, rect.yMax()}, {uv.x, uv.yMax()}, color},
           OverlayVertex{{rect.xMax(), rect.yMax()}, {uv.xMax(), uv.yMax()}, color},
           OverlayVertex{{rect.xMax(), rect.y}, {uv.xMax(), uv.y}, color}},
          std::move(texture), clip);
}

}  // namespace Engine
