#include "engine/backend/GlShadowMap.h"

#include "engine/backend/GlApi.h"

#include <algorithm>

#include "engine/backend/GlMesh.h"
#include "engine/math/Frustum.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

const char* const kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
void main() {
  gl_Position = u_viewProjection * (u_model * vec4(a_position, 1.0));
}
)";

const char* const kDepthFragment = R"(
void main() {}
)";

constexpr int kMaxResolution = 4096;
// How far along its normal a surface is looked up in the map, in texels: enough that a lit surface
// never shadows itself at a grazing light.
constexpr float kNormalOffsetTexels = 1.5f;

// The first layer that writes depth (an opaque one, or a transparent one that does) of a renderer that
// casts shadows; none if it casts none.
const Material* Caster(const MeshRenderer& renderer) {
  if (!renderer.castShadows) return nullptr;
  for (const auto& material : renderer.materials()) {
    if (material && (material->blend == BlendMode::Opaque || material->writesDepth)) return material.get();
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<GlShadowMap> GlShadowMap::Create(const GlContextRef& context, std::string& error) {
  auto depth = GlProgram::Build("ShadowDepth", {kDepthVertex, kDepthFragment}, context, error);
  if (!depth) return nullptr;
  return std::unique_ptr<GlShadowMap>(new GlShadowMap(context, std::move(depth)));
}

GlShadowMap::GlShadowMap(GlContextRef context, std::unique_ptr<GlProgram> depth)
    : context_(std::move(context)), depth_(std::move(depth)) {
  glGenFramebuffers(1, &framebuffer_);
  glGenTextures(1, &texture_);
  Resize(1);
}

GlShadowMap::~GlShadowMap() {
  if (!context_->alive) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &texture_);
}

bool GlShadowMap::Cast::operator==(const Cast& other) const {
  return renderer == other.renderer && meshVersion == other.meshVersion && model == other.model &&
         culled == other.culled;
}

void GlShadowMap::Resize(int size) {
  size_ = size;
  stale_ = true;
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
               nullptr);
  // Filtered comparisons: each lookup blends the lit share of four texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlShadowMap::Render(const std::vector<const MeshRenderer*>& renderers, const Camera& camera,
                         const Light* light) {
  strength_ = 0;
  if (!light || !light->shadows || light->shadowStrength <= 0) return;
  const int size = std::clamp(light->shadowResolution, 16, kMaxResolution);
  if (size != size_) Resize(size);
  const ShadowFrame frame = ShadowFrame::Fit(camera, *light);
  if (frame.viewProjection != frame_.viewProjection || frame.casterBox != frame_.casterBox) stale_ = true;
  frame_ = frame;
  strength_ = std::min(light->shadowStrength, 1.0f);
  softness_ = std::max(light->shadowSoftness, 0.0f);
  // A still view of still casters: the map drawn last is still right, and redrawing it each frame
  // would cost a software renderer several milliseconds.
  if (!CastsChanged(renderers) && !stale_) return;
  stale_ = false;
  drawn_.swap(casts_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glFrontFace(GL_CW);  // as the camera's view: left-handed
  glCullFace(GL_BACK);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Pushed back by its slope, so that a lit face stays in front of its own depth.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  DrawCasters();
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlShadowMap::CastsChanged(const std::vector<const MeshRenderer*>& renderers) {
  casts_.clear();
  const Frustum box(frame_.casterBox);
  for (const MeshRenderer* renderer : renderers) {
    const Material* caster = Caster(*renderer);
    if (!caster || !box.Intersects(renderer->bounds())) continue;
    casts_.push_back({renderer, renderer->mesh->version(), renderer->transform().localToWorldMatrix(),
                      caster->cull == CullMode::Back});
  }
  return casts_ != drawn_;
}

void GlShadowMap::DrawCasters() {
  depth_->Use();
  depth_->Set("u_viewProjection", frame_.viewProjection);
  for (const Cast& cast : drawn_) {
    // Only the faces turned to the light, as the camera draws them: half the triangles of a closed part.
    if (cast.culled) {
      glEnable(GL_CULL_FACE);
    } else {
      glDisable(GL_CULL_FACE);
    }
    depth_->Set("u_model", cast.model);
    GlMesh::Sync(*cast.renderer->mesh, context_).Draw();
  }
}

void GlShadowMap::Apply(GlProgram& program) const {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
  program.Set("u_shadowMap", kUnit);
  program.Set("u_shadowMatrix", frame_.TextureMatrix());
  const float texel = 1.0f / static_cast<float>(size_);
  program.Set("u_shadow", vec4(strength_, softness_ * texel, frame_.texelWorld * kNormalOffsetTexels,
                               lighter_ ? 1.0f : 0.0f));
}

}  // namespace Engine
