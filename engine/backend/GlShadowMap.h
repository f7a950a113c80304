// The main light's shadow map: a depth texture drawn from the light before the camera's view, with
// every renderer that casts shadows, writes depth (opaque, or Material::writesDepth) and lies in the
// light's box; then handed to the lit shaders through their u_shadow uniforms. It is drawn again only
// when the light's box or a caster (its shape, place or culling) changed since the last frame that drew
// it. Without a shadow-casting light it tells the shaders that nothing is shadowed. Owns its
// framebuffer, texture and depth-only program. Backend-internal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlProgram.h"
#include "engine/render/ShadowFrame.h"
#include "engine/render/ShadowReach.h"

namespace Engine {

class Camera;
class Light;
class MeshRenderer;

class GlShadowMap {
 public:
  // The texture unit the shadow map is bound to for every draw.
  static constexpr int kUnit = 15;

  // None, with `error` holding the driver's message, when its program does not build.
  static std::unique_ptr<GlShadowMap> Create(const GlContextRef& context, std::string& error);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  // Draws the map of `renderers` (the frame's drawable ones) for `camera`'s view when `light` casts
  // shadows, or else notes that none are cast. Leaves the window's framebuffer bound; the caller sets
  // its viewport again.
  void Render(const std::vector<const MeshRenderer*>& renderers, const Camera& camera, const Light* light);
  // Binds the map to kUnit and sets `program`'s shadow uniforms for this frame.
  void Apply(GlProgram& program) const;
  // What `renderer` cast into this frame's map, grown by what the lookups' filtering and offset read
  // around it; empty when it casts nothing there.
  ShadowReach::Footprint Footprint(const MeshRenderer& renderer) const;
  // World to the map's clip space, this frame.
  const mat4& mapViewProjection() const { return frame_.viewProjection; }
  // A hash of where this frame's map lies and how it shades: equal stamps with the same casters shade
  // alike.
  uint64_t stamp() const;
  // One filtered lookup per pixel instead of four: a harder edge, for less work per lit pixel on a
  // software renderer.
  void SetLighter(bool lighter) { lighter_ = lighter; }
  bool lighter() const { return lighter_; }

 private:
  GlShadowMap(GlContextRef context, std::unique_ptr<GlProgram> depth);
  // What one caster put into the map: equal lists draw the same map.
  struct Cast {
    const MeshRenderer* renderer;
    uint64_t meshVersion;
    mat4 model;
    bool culled;
    bool operator==(const Cast& other) const;
  };

  void Resize(int size);
  // The casters in the light's box, into `casts_`; true when they differ from the last ones drawn.
  bool CastsChanged(const std::vector<const MeshRenderer*>& renderers);
  void DrawCasters();

  GlContextRef context_;
  std::unique_ptr<GlProgram> depth_;
  uint32_t framebuffer_ = 0;
  uint32_t texture_ = 0;
  int size_ = 0;
  ShadowFrame frame_;
  std::vector<Cast> casts_, drawn_;
  bool stale_ = true;   // the texture holds no map drawn with frame_
  float strength_ = 0;  // 0: nothing is shadowed this frame
  float softness_ = 0;  // texels
  bool lighter_ = false;
};

}  // namespace Engine
