// Draws a scene with OpenGL: what Camera::main() sees and nothing outside its view (opaque layers
// first, in scene order, then transparent ones far to near, writing depth where their material asks), lit by
// Light::main() and its ambient colour with the light's shadow map drawn first, then the 2D overlay of every
// OverlaySource, with each camera over the UI drawn in between. Every shader of the library is built when the
// renderer is made, so a broken shader stops the program at start. With dynamic resolution on, the main
// camera's view is drawn at the share of the window's pixels that DynamicResolution picks from the frame
// times, and stretched, with lighter shadows when frames run long even at its lowest share; the UI is
// always drawn at full resolution. With the view cache on, the main view's draws before the first one
// whose renderer moved (StillView) are drawn once into a target of their own and copied into each frame,
// with only the rest drawn over them; a moving shadow caster gets the still draws drawn again where its
// shadows may fall (ShadowReach). Backend-internal.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/backend/GlOverlay.h"
#include "engine/backend/GlProgram.h"
#include "engine/backend/GlSceneTarget.h"
#include "engine/backend/GlShadowMap.h"
#include "engine/math/RectInt.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicResolution.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayBatch.h"
#include "engine/render/StillView.h"

namespace Engine {

class Scene;

class GlRenderer {
 public:
  // None, with `error` naming the shader and holding the driver's message, when a shader fails.
  static std::unique_ptr<GlRenderer> Create(const GlContextRef& context, std::string& error);

  // Draws one frame into `area` (pixels, origin bottom-left) of the current framebuffer of `width` ×
  // `height` pixels; what lies outside the area is black.
  void Draw(Scene& scene, int width, int height, const RectInt& area);
  // Off (the default): the scene is always drawn at the window's resolution.
  void SetDynamicResolution(bool on) { dynamic_ = on; }
  const DynamicResolution& resolution() const { return resolution_; }
  // Off (the default): every frame draws the main camera's whole view. A multisampled window cannot
  // take the cached view's copy.
  void SetViewCache(bool on) { cacheOn_ = on; }
  // How many of the last frame's main-view draws came from the cached view (0: all were drawn).
  size_t cachedDraws() const { return cachedDraws_; }

 private:
  struct DrawItem {
    const MeshRenderer* renderer;
    const Material* material;
    const Mesh* mesh;
    float distance;  // camera to the renderer's bounds centre
  };

  // What every draw of a frame shares about the camera.
  struct View {
    mat4 viewProjection;
    vec3 cameraPosition;
    vec3 lightDirection{0, 0, 1};
    vec3 lightColor{0};  // linear light
    vec3 ambient{0};     // linear light
  };

  // How much of the main view comes from the cached view this frame: the first `opaque` opaque and
  // `transparent` transparent draws, copied (Use) or drawn into the cache first (Build).
  struct CachePlan {
    StillView::Plan plan = StillView::Plan::None;
    size_t opaque = 0;
    size_t transparent = 0;
  };

  enum class UniformKind { Texture, Color, Float };
  using MaterialUniforms = std::map<std::string, UniformKind>;

  explicit GlRenderer(GlContextRef context) : context_(std::move(context)) {}
  bool BuildPrograms(std::string& error);
  // Every enabled, drawable renderer of an active object, once a frame for every pass.
  void Gather(Scene& scene);
  // Clears and draws the main camera's view, into the scene target when the scale is below 1.
  void DrawMainView(const RectInt& area);
  void TimeFrame();
  void DrawView(const Camera& camera);
  static View ViewOf(const Camera& camera);
  void Collect(const Camera& camera, const mat4& viewProjection);
  // The main view's clear colour and depth; within `scissor` when given.
  static void ClearView(const Camera* camera, const RectInt* scissor);
  // Which leading draws of this frame's main view the cached view can stand for, and whether to build it.
  CachePlan PlanCache(const Camera* camera, const View& view, int width, int height);
  // The draws of `items` before the first one whose renderer moved.
  size_t StillPrefix(const std::vector<DrawItem>& items) const;
  // What the renderers that moved cast into the shadow map, which shades the still ones there anew.
  ShadowReach::Footprint MovingFootprint() const;
  // Draws the cached draws again within the part of the view where `footprint`'s shadows may fall.
  void RedrawShadowed(const ShadowReach::Footprint& footprint, const Camera* camera, const View& view,
                      const CachePlan& cache, int width, int height);
  bool Drawable(const MeshRenderer& renderer);
  // Draws items[from, to) (to: all that follow when past the end).
  void DrawPass(const std::vector<DrawItem>& items, const View& view, bool transparent, size_t from = 0,
                size_t to = SIZE_MAX);
  void DrawOne(const DrawItem& item, const View& view);
  GlProgram& ProgramFor(const std::string& shader);
  void BindMaterial(GlProgram& program, const Material& material);
  void ResetStaleUniforms(GlProgram& program, MaterialUniforms& set);
  // Every enabled overlay source of an active object, lowest overlayOrder() first.
  static std::vector<OverlaySource*> OverlaySources(Scene& scene);
  // Draws sources[from...] while their order is below `belowOrder`; returns the first one left.
  size_t DrawOverlay(const std::vector<OverlaySource*>& sources, size_t from, int belowOrder,
                     const RectInt& area);
  void ErrorOnce(const std::string& key, const std::string& text);

  GlContextRef context_;
  std::map<std::string, std::unique_ptr<GlProgram>> programs_;
  std::map<const GlProgram*, MaterialUniforms> materialUniforms_;  // what the last material set
  std::unique_ptr<GlOverlay> overlay_;
  std::unique_ptr<GlShadowMap> shadows_;
  std::shared_ptr<Texture> white_;
  std::vector<const MeshRenderer*> renderers_;
  std::vector<DrawItem> opaque_;
  std::vector<DrawItem> transparent_;
  OverlayBatch batch_;
  std::set<std::string> reported_;
  bool dynamic_ = false;
  DynamicResolution resolution_;
  GlSceneTarget sceneTarget_{context_};
  bool cacheOn_ = false;
  StillView still_;
  GlSceneTarget cache_{context_};          // the main view of what keeps still, at the scene's resolution
  ShadowReach::Footprint builtFootprint_;  // what moved cast when the cache was drawn
  size_t cachedDraws_ = 0;
  std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace Engine
