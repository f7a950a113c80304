#include "engine/render/ShaderLibrary.h"

#include <map>

namespace Engine {
namespace {

const char* const kStandardVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
uniform vec2 u_tiling;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_worldPosition;
// Layers of one renderer draw the same triangles with different shaders: their depths must match.
invariant gl_Position;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_worldPosition = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_uv = a_uv * u_tiling;
  v_color = a_color;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kColourCurve = R"(
vec3 Linear(vec3 c) {
  return c * (c * (c * 0.305306011 + 0.682171111) + 0.012522878);
}
vec3 Encoded(vec3 c) {
  c = clamp(c, 0.0, 1.0);
  vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
  return max(0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c, 0.0);
}
)";

// Textures, colours and lights are written as they look (sRGB): they are lit in linear light and the
// result is encoded back, so a surface under a light that adds up to 1 shows its colour unchanged.
// The sRGB curve is taken by close polynomial and square-root fits (within two levels of 255 on the
// screen) instead of powers, which the software renderer pays dearly for at every pixel. The shadow
// map is sampled four times, each a filtered comparison of four texels, for a soft edge; once, with a
// harder edge, when the renderer asks for lighter shadows (u_shadow.w) to keep a slow machine's frames.
const char* const kLitHead = R"(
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

const char* const kLitLighting = R"(
float Sunlit(vec3 n) {
  if (u_shadow.x <= 0.0) return 1.0;
  vec3 p = (u_shadowMatrix * vec4(v_worldPosition + n * u_shadow.z, 1.0)).xyz;
  if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  if (u_shadow.w > 0.5) return 1.0 - u_shadow.x * (1.0 - texture(u_shadowMap, p));
  float s = u_shadow.y;
  float lit = texture(u_shadowMap, vec3(p.xy + vec2(-s, -s * 0.4), p.z)) +
              texture(u_shadowMap, vec3(p.xy + vec2(s, s * 0.4), p.z)) +
              texture(u_shadowMap, vec3(p.xy + vec2(-s * 0.4, s), p.z)) +
              texture(u_shadowMap, vec3(p.xy + vec2(s * 0.4, -s), p.z));
  return 1.0 - u_shadow.x * (1.0 - lit * 0.25);
}
vec3 Lighted(vec3 srgb) {
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -u_lightDirection), 0.0);
  if (diffuse > 0.0) diffuse *= Sunlit(n);
  return Encoded(Linear(srgb) * (u_ambient + u_lightColor * diffuse));
}
)";

const char* const kLitMain = R"(
void main() {
  // The tints multiply before the curve: it is nearly a power, so this is nearly the product of each.
  vec4 surface = texture(_BaseMap, v_uv) * _BaseColor * v_color;
  fragColor = vec4(Lighted(surface.rgb), surface.a);
}
)";

const char* const kUnlitFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
out vec4 fragColor;
void main() {
  fragColor = texture(_BaseMap, v_uv) * _BaseColor * v_color;
}
)";

std::map<std::string, ShaderSource>& Sources() {
  static std::map<std::string, ShaderSource> sources{
      {"Lit", {kStandardVertex, std::string(kLitHead) + kColourCurve + kLitLighting + kLitMain}},
      {"Unlit", {kStandardVertex, kUnlitFragment}},
  };
  return sources;
}

}  // namespace

std::string ShaderSource::UniformFor(const std::string& property) const {
  for (const std::string& array : floatArrays) {
    if (property.size() <= array.size() || property.compare(0, array.size(), array) != 0) continue;
    const std::string index = property.substr(array.size());
    // Decimal digits only, with no leading zero: "_Power03" and "_Power-1" name no element.
    if (index.find_first_not_of("0123456789") != std::string::npos) continue;
    if (index.size() > 1 && index[0] == '0') continue;
    return array + "[" + index + "]";
  }
  return property;
}

void ShaderLibrary::Register(const std::string& name, ShaderSource source) {
  if (source.vertex.empty()) source.vertex = kStandardVertex;
  Sources()[name] = std::move(source);
}

void ShaderLibrary::Remove(const std::string& name) {
  Sources().erase(name);
}

const ShaderSource* ShaderLibrary::Find(const std::string& name) {
  const auto found = Sources().find(name);
  return found == Sources().end() ? nullptr : &found->second;
}

std::vector<std::string> ShaderLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Sources()) names.push_back(entry.first);
  return names;
}

const char* ShaderLibrary::ColourCurve() {
  return kColourCurve;
}

const char* ShaderLibrary::LitLighting() {
  return kLitLighting;
}

const std::string& ShaderLibrary::StandardVertex() {
  static const std::string vertex = kStandardVertex;
  return vertex;
}

}  // namespace Engine
