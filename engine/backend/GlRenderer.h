// Draws a scene with OpenGL: what Camera::main() sees and nothing outside its view (opaque layers
// first, in scene order, then transparent ones far to near, writing depth where their material asks), lit by
// Light::main() and its ambient colour with the light's shadow map drawn first, then the 2D overlay of every
// OverlaySource, with each camera over the UI drawn in between. Every shader of the library is built when the
// renderer is made, so a broken shader stops the program at start. With dynamic resolution on, the main
// camera's view is drawn at the share of the window's pixels that DynamicResolution picks from the frame
// times, and stretched, with lighter shadows when frames run long even at its lowest share; the UI is
// always drawn at full resolution. Backend-internal.
#pragma once

#include <chrono>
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
  void Collect(const Camera& camera, const mat4& viewProjection);
  bool Drawable(const MeshRenderer& renderer);
  void DrawPass(const std::vector<DrawItem>& items, const View& view, bool transparent);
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
  std::chrono::steady_clock::time_point lastFrame_{};
};

}  // namespace Engine
