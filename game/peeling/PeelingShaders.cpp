#include "game/peeling/PeelingShaders.h"

#include "engine/render/ShaderLibrary.h"

namespace {

// The front's colour is hidden under the sticker's own layer wherever that layer is opaque.
const char* const kDepthFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 fragColor;
const vec3 kBack = vec3(0.97, 0.96, 0.93);
void main() {
  vec4 albedo = texture(_BaseMap, v_uv) * _BaseColor * v_color;
  if (albedo.a < 0.5) discard;
  if (gl_FrontFacing) {
    fragColor = vec4(albedo.rgb, 1.0);
    return;
  }
  float diffuse = max(dot(-normalize(v_normal), -u_lightDirection), 0.0);
  fragColor = vec4(kBack * (u_ambient + u_lightColor * diffuse), 1.0);
}
)";

}  // namespace

void PeelingShaders::Register() {
  Engine::ShaderLibrary::Register(kStickerDepth, {"", kDepthFragment});
}
