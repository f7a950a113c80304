#include "game/coloring/ColoringShaders.h"

#include <string>

#include "engine/render/ShaderLibrary.h"

namespace {

// The ink coverage is filtered; the part number is read from the nearest texel, since filtering would
// blend the numbers of two touching lines into a third part's.
// One function for both shaders, so that the one pass keeps the outline's exact part strengths.
const char* const kOutlineInk = R"(
uniform float _TexturePower[PARTS];
vec4 OutlineInk(sampler2D outline, vec4 ink) {
  ivec2 size = textureSize(outline, 0);
  ivec2 texel = clamp(ivec2(v_uv * vec2(size)), ivec2(0), size - ivec2(1));
  int part = int(texelFetch(outline, texel, 0).r * 255.0 + 0.5);
  float power = (part == 0 || part >= PARTS) ? 1.0 : _TexturePower[part];
  return vec4(ink.rgb, ink.a * texture(outline, v_uv).a * clamp(power, 0.0, 1.0));
}
)";

const char* const kOutlineFragment = R"(
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
out vec4 fragColor;
void main() {
  fragColor = OutlineInk(_BaseMap, _BaseColor);
}
)";

// The layers are summed premultiplied, bottom up, as the blend equation would lay them over what is
// behind; divided back by the summed alpha, the one blended write gives the same colour and alpha.
const char* const kStickerFragment = R"(
in vec3 v_normal;
in vec4 v_color;
uniform sampler2D _BaseMap;
uniform sampler2D _FillMap;
uniform sampler2D _ColoringMap;
uniform sampler2D _OutlineMap;
uniform vec4 _BaseColor;
uniform vec4 _FillColor;
uniform vec4 _ColoringColor;
uniform vec4 _OutlineColor;
uniform float _BaseLit;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 fragColor;
vec4 Over(vec4 under, vec4 layer) {
  return vec4(layer.rgb * layer.a + under.rgb * (1.0 - layer.a), layer.a + under.a * (1.0 - layer.a));
}
void main() {
  vec4 base = texture(_BaseMap, v_uv) * _BaseColor * v_color;
  if (_BaseLit > 0.5) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    base.rgb = Encoded(Linear(base.rgb) * (u_ambient + u_lightColor * max(dot(n, -u_lightDirection), 0.0)));
  }
  vec4 sum = vec4(base.rgb * base.a, base.a);
  sum = Over(sum, texture(_FillMap, v_uv) * _FillColor * v_color);
  sum = Over(sum, texture(_ColoringMap, v_uv) * _ColoringColor * v_color);
  sum = Over(sum, OutlineInk(_OutlineMap, _OutlineColor));
  fragColor = vec4(sum.a > 0.0 ? sum.rgb / sum.a : vec3(0.0), sum.a);
}
)";

}  // namespace

void ColoringShaders::Register() {
  const std::string head =
      "#define PARTS " + std::to_string(kOutlineParts) + "\nin vec2 v_uv;\n" + kOutlineInk;
  Engine::ShaderLibrary::Register(kOutline, {"", head + kOutlineFragment, {kOutlinePower}});
  Engine::ShaderLibrary::Register(
      kSticker, {"", head + Engine::ShaderLibrary::ColourCurve() + kStickerFragment, {kOutlinePower}});
}
