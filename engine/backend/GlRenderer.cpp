/*
 * Takes a scene to pixels in a fixed order: Gather lists the renderers once, the shadow map is
 * drawn from that list, then the main view, then overlay batches with the cameras over the UI
 * between them. Each DrawView refills the shared opaque_ and transparent_ lists through Collect
 * and sends them through DrawPass and DrawOne, which picks a program and binds the material. The
 * lists hold raw pointers into the scene, so its objects must stay put until Draw returns. GL
 * state is shared with the overlay and shadow code, so each pass sets what it depends on.
 */
#include "engine/backend/GlRenderer.h"

#include "engine/backend/GlApi.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/backend/GlMesh.h"
#include "engine/backend/GlShadowMap.h"
#include "engine/backend/GlTexture.h"
#include "engine/core/Log.h"
#include "engine/math/Frustum.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// Has to be in the library when BuildPrograms runs: ProgramFor falls back on it with at(), which
// throws when it is absent.
constexpr const char* kFallbackShader = "Lit";

bool InMask(int layer, int mask) {
  // The range is tested first because shifting by 32 or more is undefined. Mask 5 (binary 101)
  // lets layers 0 and 2 through but not 1; mask -1 lets all 32 through.
  return layer >= 0 && layer < 32 && ((static_cast<unsigned>(mask) >> layer) & 1u);
}

// Light adds up in linear light: the shaders get the lights' colours that way.
vec3 LinearRgb(const Color& c) {
  const Color linear = c.linear();
  return vec3(linear.r, linear.g, linear.b);
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const GlContextRef& context, std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer(context));
  if (!renderer->BuildPrograms(error)) return nullptr;
  renderer->overlay_ = GlOverlay::Create(context, error);
  if (!renderer->overlay_) return nullptr;
  renderer->shadows_ = GlShadowMap::Create(context, error);
  if (!renderer->shadows_) return nullptr;
  renderer->white_ = std::make_shared<Texture>(1, 1, false);
  renderer->white_->name = "white";
  renderer->white_->Fill(Color32(255, 255, 255));
  return renderer;
}

// Every compile is started before the first is waited for: the driver builds them side by side, and
// the browser's GPU process answers once per program rather than once per question.
bool GlRenderer::BuildPrograms(std::string& error) {
  // Programs wait here until finished, so programs_ receives linked ones only; on a failure the
  // rest are freed with this vector.
  std::vector<std::pair<std::string, std::unique_ptr<GlProgram>>> begun;
  for (const std::string& name : ShaderLibrary::Names())
    begun.emplace_back(name, GlProgram::Begin(name, *ShaderLibrary::Find(name), context_));
  for (auto& [name, program] : begun) {
    if (!program->Finish(error)) return false;
    programs_[name] = std::move(program);
  }
  return true;
}

void GlRenderer::Draw(Scene& scene, int width, int height, const RectInt& area) {
  if (dynamic_) TimeFrame();  // a scene that never scales reports no lower scale
  shadows_->SetLighter(dynamic_ && resolution_.lighterShadows());
  Gather(scene);
  // Comes before any view, since DrawOne reads the map. It is fitted to the main camera, and the
  // cameras over the UI use the same one.
  if (const Camera* camera = Camera::main()) shadows_->Render(renderers_, *camera, Light::main());
  // glClear obeys the scissor, so a rectangle left enabled would keep the bars from being cleared.
  glDisable(GL_SCISSOR_TEST);
  if (area != RectInt{0, 0, width, height}) {  // the bars around a letterboxed game
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  DrawMainView(area);
  const std::vector<OverlaySource*> sources = OverlaySources(scene);
  // Index of the first source not yet drawn. With sources of order 0, 5 and 10 and one camera of
  // order 5, source 0 is drawn, then the camera, then 5 and 10: a source of equal order lands on
  // top of the camera. The index only moves forward, so the cameras need to come in rising order.
  size_t next = 0;
  for (const Camera* overUi : Camera::OverUiCameras()) {
    next = DrawOverlay(sources, next, overUi->overUiOrder, area);
    glEnable(GL_SCISSOR_TEST);  // depth is cleared only where the game draws
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    DrawView(*overUi);
  }
  DrawOverlay(sources, next, std::numeric_limits<int>::max(), area);
}

void GlRenderer::TimeFrame() {
  const auto now = std::chrono::steady_clock::now();
  // A default time point means no earlier frame, so the first call only stores its time.
  if (lastFrame_ != std::chrono::steady_clock::time_point{})
    resolution_.FrameTook(std::chrono::duration<double, std::milli>(now - lastFrame_).count());
  lastFrame_ = now;
}

void GlRenderer::DrawMainView(const RectInt& area) {
  const float scale = dynamic_ ? resolution_.scale() : 1.0f;
  const bool reduced = scale < 1;
  if (reduced) {
    // Rounded to the nearest pixel: 1280 × 720 at 0.75 gives 960 × 540. A tiny area could round to
    // 0, which makes no usable framebuffer, hence the floor of 1.
    sceneTarget_.Begin(std::max(1, static_cast<int>(static_cast<float>(area.width) * scale + 0.5f)),
                       std::max(1, static_cast<int>(static_cast<float>(area.height) * scale + 0.5f)));
  } else {
    glViewport(area.x, area.y, area.width, area.height);
    // The viewport does not limit glClear; the scissor does, and keeps the background colour off
    // the bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
  }
  glDepthMask(GL_TRUE);
  const Camera* camera = Camera::main();
  const Color clear = camera ? camera->backgroundColor : kBlack;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  if (camera) DrawView(*camera);
  // Brings the window's framebuffer back, so it must precede the overlay.
  if (reduced) sceneTarget_.End(area);
}

void GlRenderer::Gather(Scene& scene) {
  renderers_.clear();
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
      if (renderer && renderer->enabled() && Drawable(*renderer)) renderers_.push_back(renderer);
    }
  }
}

void GlRenderer::DrawView(const Camera& camera) {
  const Light* light = Light::main();
  View view{camera.projectionMatrix() * camera.worldToCameraMatrix(), camera.transform().position()};
  // Without a light the direction is a mere placeholder: the light colour is zero and the default
  // ambient is sent.
  view.lightDirection = light ? light->transform().forward() : kForward;
  view.lightColor = light ? LinearRgb(light->color) * light->intensity : vec3(0);
  view.ambient = LinearRgb(light ? light->ambient : Light::kDefaultAmbient);
  Collect(camera, view.viewProjection);
  // Opaque first: blending needs what lies behind to be in the frame already, and the depth test
  // then hides transparent surfaces behind solid ones.
  DrawPass(opaque_, view, false);
  DrawPass(transparent_, view, true);
}

void GlRenderer::Collect(const Camera& camera, const mat4& viewProjection) {
  opaque_.clear();
  transparent_.clear();
  const vec3 eye = camera.transform().position();
  const Frustum seen(viewProjection);
  for (const MeshRenderer* renderer : renderers_) {
    if (!InMask(renderer->gameObject().layer, camera.cullingMask)) continue;
    const Bounds bounds = renderer->bounds();
    if (!seen.Intersects(bounds)) continue;
    const float distance = glm::distance(eye, bounds.center);
    for (const auto& material : renderer->materials()) {
      if (!material) continue;
      // One item per material, each drawing the whole mesh, so a renderer with both kinds enters
      // both lists; one without materials enters neither.
      auto& pass = material->blend == BlendMode::Transparent ? transparent_ : opaque_;
      pass.push_back({renderer, material.get(), renderer->mesh.get(), distance});
    }
  }
  // Far to near; equal distances (the layers of one renderer) keep their order.
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

// Gather filters with this, so later code may use the mesh without a null check. The report's key
// joins mesh and problem: renderers sharing a broken mesh give one message, while a new problem
// gives another.
bool GlRenderer::Drawable(const MeshRenderer& renderer) {
  if (!renderer.mesh) return false;
  const std::string& problem = renderer.mesh->Problem();
  if (problem.empty()) return true;
  ErrorOnce("mesh " + renderer.mesh->name + problem,
            "Mesh '" + renderer.mesh->name + "' of '" + renderer.gameObject().name +
                "' is not drawn: " + problem + ": fix the mesh's data");
  return false;
}

void GlRenderer::DrawPass(const std::vector<DrawItem>& items, const View& view, bool transparent) {
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a second layer of the same mesh can draw over the first.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CW);  // left-handed: front faces run clockwise on screen
  if (transparent) {
    glEnable(GL_BLEND);
    // Alpha has its own factors so an opaque frame stays opaque: source alpha 0.4 over 1 gives 0.4
    // + 1 × 0.6 = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  } else {
    glDisable(GL_BLEND);
  }
  for (const auto& item : items) {
    if (transparent) glDepthMask(item.material->writesDepth ? GL_TRUE : GL_FALSE);
    DrawOne(item, view);
  }
  // Back on, because a depth clear writes nothing while the mask is off.
  glDepthMask(GL_TRUE);
}

void GlRenderer::DrawOne(const DrawItem& item, const View& view) {
  GlProgram& program = ProgramFor(item.material->shader);
  program.Use();
  const mat4 model = item.renderer->transform().localToWorldMatrix();
  program.Set("u_model", model);
  program.Set("u_viewProjection", view.viewProjection);
  program.Set("u_cameraPosition", view.cameraPosition);
  // The inverse transpose keeps normals perpendicular under uneven scale: where x is stretched by
  // 2, a normal's x is halved.
  program.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  program.Set("u_lightDirection", view.lightDirection);
  program.Set("u_lightColor", view.lightColor);
  program.Set("u_ambient", view.ambient);
  shadows_->Apply(program);
  program.Set("u_tiling", item.material->tiling);
  BindMaterial(program, *item.material);
  if (item.material->cull == CullMode::Back) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  } else {
    glDisable(GL_CULL_FACE);
  }
  GlMesh::Sync(*item.mesh, context_).Draw();
}

GlProgram& GlRenderer::ProgramFor(const std::string& shader) {
  if (const auto found = programs_.find(shader); found != programs_.end()) return *found->second;
  // Registered after the start (or never): built now; a failure is reported once and drawn as Lit.
  std::string error;
  const ShaderSource* source = ShaderLibrary::Find(shader);
  auto program = source ? GlProgram::Build(shader, *source, context_, error) : nullptr;
  if (!program) {
    ErrorOnce("shader " + shader, source ? error + ": drawn with the Lit shader instead"
                                         : "No shader named '" + shader +
                                               "': register it with ShaderLibrary before the window opens");
    return *programs_.at(kFallbackShader);
  }
  // The returned reference outlives later insertions, and the program's address stays a valid key
  // for materialUniforms_, since the map owns it by pointer.
  return *(programs_[shader] = std::move(program));
}

void GlRenderer::BindMaterial(GlProgram& program, const Material& material) {
  MaterialUniforms set;
  int unit = 0;
  const bool repeat = material.tiling != vec2(1);
  // Gives each texture the next unit and points its sampler there: the base map gets 0, two more
  // get 1 and 2. The unit is made active before Sync because GL binds textures to the active one.
  const auto bind = [&](const std::string& name, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    GlTexture::Sync(texture, context_, repeat);
    program.Set(name, unit++);
    set.emplace(name, UniformKind::Texture);
  };
  const auto base = material.mainTexture();
  bind(Material::kBaseMap, base ? *base : *white_);
  for (const auto& [name, texture] : material.textures()) {
    // The base map already has unit 0; a null entry gets the white texture.
    if (name != Material::kBaseMap) bind(name, texture ? *texture : *white_);
  }
  glActiveTexture(GL_TEXTURE0);
  program.Set(Material::kBaseColor, material.color().ToVec4());
  set.emplace(Material::kBaseColor, UniformKind::Color);
  for (const auto& [name, color] : material.colors()) {
    program.Set(name, color.ToVec4());
    set.emplace(name, UniformKind::Color);
  }
  for (const auto& [name, value] : material.floats()) {
    program.Set(name, value);
    set.emplace(name, UniformKind::Float);
  }
  ResetStaleUniforms(program, set);
}

void GlRenderer::ResetStaleUniforms(GlProgram& program, MaterialUniforms& set) {
  // Uniforms live in the program: what an earlier material set and this one does not goes back to 0.
  for (const auto& [name, kind] : materialUniforms_[&program]) {
    if (set.count(name)) continue;
    if (kind == UniformKind::Texture) program.Set(name, 0);
    if (kind == UniformKind::Color) program.Set(name, vec4(0));
    if (kind == UniformKind::Float) program.Set(name, 0.0f);
  }
  materialUniforms_[&program] = std::move(set);
}

std::vector<OverlaySource*> GlRenderer::OverlaySources(Scene& scene) {
  std::vector<OverlaySource*> sources;
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      auto* source = dynamic_cast<OverlaySource*>(component.get());
      if (source && component->enabled()) sources.push_back(source);
    }
  }
  // Stable, so sources of equal order keep their scene order.
  std::stable_sort(sources.begin(), sources.end(), [](const OverlaySource* a, const OverlaySource* b) {
    return a->overlayOrder() < b->overlayOrder();
  });
  return sources;
}

size_t GlRenderer::DrawOverlay(const std::vector<OverlaySource*>& sources, size_t from, int belowOrder,
                               const RectInt& area) {
  batch_.Clear();
  size_t next = from;
  // Everything below the limit shares one batch and so one overlay draw.
  for (; next < sources.size() && sources[next]->overlayOrder() < belowOrder; ++next)
    sources[next]->BuildOverlay(batch_);
  if (!batch_.empty()) overlay_->Draw(batch_, area, *white_);
  return next;
}

void GlRenderer::ErrorOnce(const std::string& key, const std::string& text) {
  // insert reports whether the key was new, so repeats in later frames stay silent.
  if (reported_.insert(key).second) Log::Error(text);
}

}  // namespace Engine
