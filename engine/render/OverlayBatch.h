// The 2D layer drawn over the 3D scene: textured and coloured quads in screen pixels (origin bottom-
// left), each with an optional clipping rectangle. The UI fills one batch per frame; the renderer
// draws it in the order the quads were added, merging neighbours that share a texture and a clip.
// Plain data: it draws nothing itself and knows no GPU.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

struct OverlayVertex {
  vec2 position;  // pixels
  vec2 uv;
  Color color;
};

class OverlayBatch {
 public:
  // A run of triangles that share a texture (none: plain colour) and a clip (none: the whole screen).
  struct Command {
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void Clear();
  // A quad from four corners in order around it (bottom-left, top-left, top-right, bottom-right for an
  // upright one). Quads wholly outside their clip are dropped.
  void AddQuad(const std::array<OverlayVertex, 4>& corners, std::shared_ptr<Texture> texture,
               const std::optional<Rect>& clip = std::nullopt);
  // An upright rectangle tinted by `color`, showing the part `uv` of `texture`.
  void AddRect(const Rect& rect, const Color& color, std::shared_ptr<Texture> texture = nullptr,
               const Rect& uv = {0, 0, 1, 1}, const std::optional<Rect>& clip = std::nullopt);

  const std::vector<OverlayVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Command>& commands() const { return commands_; }
  bool empty() const { return commands_.empty(); }

 private:
  std::vector<OverlayVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
};

// Something that puts quads into the overlay each frame: a component that also derives from this
// (a UI canvas). The renderer asks every enabled one in an active object, lowest overlayOrder() first.
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  virtual void BuildOverlay(OverlayBatch& batch) = 0;
  virtual int overlayOrder() const { return 0; }
};

}  // namespace Engine
