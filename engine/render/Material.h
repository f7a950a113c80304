// How a surface is drawn: a shader by name plus named properties (textures, colours, floats) that reach
// the shader as uniforms of the same name. A plain value: a renderer copies one to get an instance of
// its own, so that changing it changes no other renderer. "_BaseMap" and "_BaseColor" are the standard
// texture and colour every built-in shader reads.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class BlendMode { Opaque, Transparent };  // transparent: alpha-blended, drawn after every opaque
enum class CullMode { Back, Off };

class Material {
 public:
  static constexpr const char* kBaseMap = "_BaseMap";
  static constexpr const char* kBaseColor = "_BaseColor";

  // A material of the built-in shaders "Lit" (one directional light and ambient) or "Unlit", or of a
  // shader the content registered.
  explicit Material(std::string shaderName = "Lit", BlendMode blendMode = BlendMode::Opaque);

  std::string name;
  std::string shader;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  // A transparent surface that still writes its depth where it draws, so that its nearer triangles hide
  // its farther ones whichever the mesh lists first (a sheet folded over itself), and that casts a
  // shadow as an opaque one does. Its shader should discard the texels it leaves clear, whose depth would
  // hide what is drawn after it.
  bool writesDepth = false;
  // How often the textures repeat across the mesh's texture coordinates, along u and v (a wallpaper
  // over a whole wall); above 1, they are sampled repeating instead of clamped at their edges.
  vec2 tiling{1};

  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;  // none when unset
  void SetColor(const std::string& property, const Color& color);
  Color GetColor(const std::string& property, const Color& fallback = kWhite) const;
  void SetFloat(const std::string& property, float value);
  float GetFloat(const std::string& property, float fallback = 0) const;
  bool HasProperty(const std::string& property) const;

  // "_BaseMap" and "_BaseColor".
  std::shared_ptr<Texture> mainTexture() const { return GetTexture(kBaseMap); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kBaseMap, std::move(texture)); }
  Color color() const { return GetColor(kBaseColor); }
  void SetColor(const Color& color) { SetColor(kBaseColor, color); }

  template <class T>
  using Properties = std::vector<std::pair<std::string, T>>;
  const Properties<std::shared_ptr<Texture>>& textures() const { return textures_; }
  const Properties<Color>& colors() const { return colors_; }
  const Properties<float>& floats() const { return floats_; }

 private:
  Properties<std::shared_ptr<Texture>> textures_;
  Properties<Color> colors_;
  Properties<float> floats_;
};

}  // namespace Engine
