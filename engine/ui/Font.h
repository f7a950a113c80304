// A TrueType face (through stb_truetype) and the atlas of its glyphs: each glyph is rasterised once
// per pixel size into a shared texture the first time a label needs it. The UI's two faces, DejaVu Sans
// and DejaVu Sans Bold, come from Debian's fonts-dejavu-core. Shared by the labels that use it; it
// lays out no text (TextLayout does) and never draws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

struct stbtt_fontinfo;

namespace Engine {

class Font {
 public:
  struct Glyph {
    Rect uv;            // its texels in the atlas (0 to 1); empty for a blank glyph
    vec2 offset{0};     // pixels from the pen on the baseline to the bitmap's bottom-left corner
    vec2 size{0};       // pixels of the bitmap
    float advance = 0;  // pixels the pen moves on
    int index = 0;      // the face's glyph index, for kerning
  };
  struct LineMetrics {
    float ascent = 0;   // pixels above the baseline
    float descent = 0;  // pixels below it (positive)
    float lineGap = 0;
  };

  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  // The face in a TrueType file; none, with an error naming the file, when it is missing or unreadable.
  static std::shared_ptr<Font> Load(const std::filesystem::path& path);
  // The UI's faces. A missing file gives an empty face that draws nothing (and an error, once).
  static const std::shared_ptr<Font>& Regular();
  static const std::shared_ptr<Font>& Bold();
  // Loads both faces; false, with an error naming the package that provides them, if one is missing.
  static bool LoadFaces();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  // The glyph of a code point at a size in pixels (the em height); rasterised on first use.
  const Glyph& GetGlyph(uint32_t codepoint, int pixelSize);
  // Extra pixels between two glyphs of the same size (usually negative or 0).
  float Kerning(const Glyph& left, const Glyph& right, int pixelSize) const;
  LineMetrics Metrics(int pixelSize) const;
  // The atlas every glyph lives in; its texels change as glyphs are added.
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  // Changes when the atlas was full and started over: cached glyph rectangles are then stale.
  int atlasGeneration() const { return generation_; }

 private:
  Font(std::string name, std::vector<unsigned char> bytes);
  static std::shared_ptr<Font> Empty(std::string name);
  Glyph Rasterise(uint32_t codepoint, int pixelSize);
  bool Reserve(int width, int height, RectInt& place);
  void StartOver();
  float Scale(int pixelSize) const;

  std::string name_;
  std::vector<unsigned char> bytes_;
  std::unique_ptr<stbtt_fontinfo> info_;
  std::shared_ptr<Texture> atlas_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  int generation_ = 0;
};

}  // namespace Engine
