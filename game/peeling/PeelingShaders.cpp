#include "game/peeling/PeelingShaders.h"

#include <string>

#include "engine/render/ShaderLibrary.h"

namespace {

const char* const kPeelHead = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_worldPosition;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadow;
out vec4 fragColor;
)";

// Where the artwork is at least half opaque, its plain colour lies under the lit one, which covers it at
// the texel's own alpha; elsewhere the lit colour blends over what is behind. A texel below one level of
// alpha would add nothing but its depth, which would hide what is drawn after it.
const char* const kPeelMain = R"(
const vec3 kBack = vec3(0.97, 0.96, 0.93);
void main() {
  vec4 albedo = texture(_BaseMap, v_uv) * _BaseColor * v_color;
  if (!gl_FrontFacing) {
    if (albedo.a < 0.5) discard;
    float diffuse = max(dot(-normalize(v_normal), -u_lightDirection), 0.0);
    fragColor = vec4(kBack * (u_ambient + u_lightColor * diffuse), 1.0);
    return;
  }
  if (albedo.a < 1.0 / 255.0) discard;
  vec3 lit = Lighted(albedo.rgb);
  fragColor = albedo.a < 0.5 ? vec4(lit, albedo.a) : vec4(mix(albedo.rgb, lit, albedo.a), 1.0);
}
)";

}  // namespace

void PeelingShaders::Register() {
  Engine::ShaderLibrary::Register(kStickerPeel,
                                  {"", std::string(kPeelHead) + Engine::ShaderLibrary::ColourCurve() +
                                           Engine::ShaderLibrary::LitLighting() + kPeelMain});
}
