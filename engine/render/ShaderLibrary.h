// The GLSL sources of every shader, by name: the built-in "Lit" and "Unlit", plus those the content
// registers (before the window opens, so that a broken one stops the program at start). Sources are
// written without a #version line: the backend adds "#version 330 core" or "#version 300 es" and a
// precision line, so one source serves the desktop and the browser. CPU-side only; compiles nothing.
//
// What a shader gets: vertex inputs a_position (location 0), a_normal (1), a_uv (2), a_color (3);
// uniforms u_model, u_viewProjection, u_normalMatrix (mat3), u_tiling (the material's repeats, which
// the standard vertex stage applies to v_uv), u_cameraPosition (world space), u_lightDirection (the
// way the light travels), u_lightColor and u_ambient (linear light), the main light's shadow map
// u_shadowMap (sampler2DShadow) with u_shadowMatrix (world to its texture coordinates and depth) and
// u_shadow (strength, 0 without shadows; the blur in texture units; the offset along the normal in world
// units that keeps a surface from shadowing itself); and every material property under
// its own name (textures as sampler2D, colours as vec4, floats as float). "_BaseMap" defaults to white,
// "_BaseColor" to white. A shader may gather numbered floats into an array: with "_Power" among its
// floatArrays, the property "_Power3" reaches the element _Power[3] of `uniform float _Power[N];`.
#pragma once

#include <string>
#include <vector>

namespace Engine {

struct ShaderSource {
  std::string
      vertex;  // empty: the standard vertex stage, which passes v_normal, v_uv, v_color, v_worldPosition
  std::string fragment;
  std::vector<std::string> floatArrays{};  // float array uniforms fed by the numbered properties

  // The uniform that receives `property`: an array element for a numbered one, else the property.
  std::string UniformFor(const std::string& property) const;
};

class ShaderLibrary {
 public:
  // Adds or replaces the shader `name`.
  static void Register(const std::string& name, ShaderSource source);
  // Forgets the shader `name` (the built-ins included); programs already built keep working.
  static void Remove(const std::string& name);
  // None when no shader has that name.
  static const ShaderSource* Find(const std::string& name);
  static std::vector<std::string> Names();
  static const std::string& StandardVertex();
  // GLSL of `vec3 Linear(vec3 srgb)` and `vec3 Encoded(vec3 linear)`, the fits of the sRGB curve the lit
  // shader lights with, for a shader that must light a surface as "Lit" does.
  static const char* ColourCurve();
  // GLSL of `vec3 Lighted(vec3 srgb)`: a surface's colour lit as "Lit" lights it, its shadow included.
  // It comes after ColourCurve() and needs the Lit shader's inputs and uniforms declared before it
  // (v_normal, v_worldPosition, u_lightDirection, u_lightColor, u_ambient and the u_shadow ones).
  static const char* LitLighting();
};

}  // namespace Engine
