#include "game/coloring/ColoringShaders.h"

#include <string>

#include "engine/render/ShaderLibrary.h"

namespace {

// The ink coverage is filtered; the part number is read from the nearest texel, since filtering would
// blend the numbers of two touching lines into a third part's.
const char* const kOutlineFragment = R"(
in vec2 v_uv;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform float _TexturePower[PARTS];
out vec4 fragColor;
void main() {
  ivec2 size = textureSize(_BaseMap, 0);
  ivec2 texel = clamp(ivec2(v_uv * vec2(size)), ivec2(0), size - ivec2(1));
  int part = int(texelFetch(_BaseMap, texel, 0).r * 255.0 + 0.5);
  float power = (part == 0 || part >= PARTS) ? 1.0 : _TexturePower[part];
  fragColor = vec4(_BaseColor.rgb, _BaseColor.a * texture(_BaseMap, v_uv).a * clamp(power, 0.0, 1.0));
}
)";

}  // namespace

void ColoringShaders::Register() {
  std::string fragment = "#define PARTS " + std::to_string(kOutlineParts) + "\n" + kOutlineFragment;
  Engine::ShaderLibrary::Register(kOutline, {"", std::move(fragment), {kOutlinePower}});
}
