/*
 * Holds the fragment shader source of the pens' shine layer and registers it by name with the
 * shader library.
 */
#include "game/customization/CustomizationShaders.h"

#include "engine/render/ShaderLibrary.h"

namespace {

// White light (highlight, rim, specks) and the stripe tint share one transparent layer: their sum
// is the alpha, and white's share of it sets the colour. White 0.3 with tint 0.1 gives a colour
// three quarters white at alpha 0.4. The 1e-3 floor prevents a division by zero where both are 0.
// Unset properties work too: shininess is raised to 1, and glitter 0 yields no speck because the
// hash stays below 1.
const char* const kShineFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_worldPosition;
uniform vec3 u_cameraPosition;
uniform vec4 _BaseColor;
uniform float _Shininess;
uniform float _Stripes;
uniform float _Glitter;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
out vec4 fragColor;
float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 view = normalize(u_cameraPosition - v_worldPosition);
  vec3 halfway = normalize(view - u_lightDirection);
  float facing = max(dot(n, view), 0.0);
  float highlight = pow(max(dot(n, halfway), 0.0), max(_Shininess, 1.0)) * length(u_lightColor);
  float rim = pow(1.0 - facing, 2.5) * 0.6;
  float stripe = _Stripes > 0.0 ? smoothstep(0.42, 0.5, abs(fract(v_uv.y * _Stripes + v_uv.x) - 0.5)) : 0.0;
  float speck = step(1.0 - _Glitter, Hash(floor(v_uv * vec2(90.0, 240.0)))) * (0.4 + 0.6 * facing);
  float white = clamp(highlight + rim + speck, 0.0, 1.0);
  float tint = stripe * _BaseColor.a;
  vec3 color = mix(_BaseColor.rgb, vec3(1.0), white / max(white + tint, 1e-3));
  fragColor = vec4(color, clamp(white + tint, 0.0, 1.0));
}
)";

}  // namespace

void CustomizationShaders::Register() {
  Engine::ShaderLibrary::Register(kPenShine, {"", kShineFragment});
}
