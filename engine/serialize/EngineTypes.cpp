/*
 * Fills a TypeRegistry with the engine's own types, so that content files can name them and set
 * their fields. Types with plain public fields are described here by pairs of content key and
 * member pointer, while others, such as AudioSource and Animator, register themselves through a
 * static function called from RegisterEngineTypes. ReadValue's last branch and the event bindings
 * look types up in the registry, so registration has to come before content is read.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/deform/BendModifier.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/serialize/MaterialFile.h"
#include "engine/serialize/MeshForm.h"
#include "engine/serialize/TypeRegistry.h"

namespace Engine {
namespace {

// Colours as content writes them ("#RRGGBB", "#RRGGBBAA" or a list of channels).
void RegisterColor(TypeRegistry& types) {
  types.Reader<Color>("Color", [](const nlohmann::json& value, Color& out, ReadContext& context) {
    // Starting from the present colour matters: a list of three channels keeps this alpha, and a
    // refused value hands back the channels it began with.
    vec4 channels = out.ToVec4();
    FieldReading::ReadColor(value, channels, context);
    out = Color(channels.r, channels.g, channels.b, channels.a);
  });
}

void RegisterRendering(TypeRegistry& types) {
  types.Component<StaticBatch>("StaticBatch").Field("cellSize", &StaticBatch::cellSize);
  // The quoted names are the keys that content uses, separate from the C++ names. The materials go
  // through SetSharedMaterials instead of being stored through a member pointer.
  types.Component<MeshRenderer>("MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("castShadows", &MeshRenderer::castShadows)
      .Setter("materials", &MeshRenderer::SetSharedMaterials);
  types.Component<Camera>("Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("overUi", &Camera::overUi)
      .Field("overUiOrder", &Camera::overUiOrder);
  types.Component<Light>("Light")
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("ambient", &Light::ambient)
      .Field("shadows", &Light::shadows)
      .Field("shadowStrength", &Light::shadowStrength)
      .Field("shadowDistance", &Light::shadowDistance)
      .Field("shadowResolution", &Light::shadowResolution)
      .Field("shadowSoftness", &Light::shadowSoftness);
}

void RegisterPhysics(TypeRegistry& types) {
  types.Component<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center)
      .Field("size", &BoxCollider::size);
  types.Component<MeshCollider>("MeshCollider").Field("sharedMesh", &MeshCollider::sharedMesh);
}

}  // namespace

// A component type that is registered neither here nor elsewhere is refused as the "component" of
// a call, and is passed over when a call names none.
void RegisterEngineTypes(TypeRegistry& types) {
  RegisterColor(types);
  MeshForm::Register(types);
  MaterialFile::Register(types);
  RegisterRendering(types);
  RegisterPhysics(types);
  AudioSource::Register(types);
  AnimationClip::RegisterFields(types);
  Animation::Register(types);
  Animator::Register(types);
  ParticleSystem::Register(types);
  BendModifier::Register(types);
}

}  // namespace Engine
