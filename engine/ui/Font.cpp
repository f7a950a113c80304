/*
 * Loads TrueType faces and packs their glyphs, on demand, into one square atlas per face. GetGlyph
 * looks in the cache and otherwise calls Rasterise, which asks Reserve for a place, writes the
 * coverage there and marks those texels dirty. When no room is left, StartOver empties atlas and
 * cache together and raises the generation, so that holders of old glyph rectangles can tell they
 * are stale. A face without file bytes stays usable: it yields blank glyphs and zero metrics.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <cmath>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr int kPadding = 1;  // clear texels around each glyph, so that filtering does not bleed

// The size fills the upper 32 bits and the code point the lower 32, so the same character at two
// sizes gets two entries.
uint64_t GlyphKey(uint32_t codepoint, int pixelSize) {
  return (static_cast<uint64_t>(pixelSize) << 32) | codepoint;
}

std::shared_ptr<Font> LoadFace(const char* path) {
  std::shared_ptr<Font> face = Font::Load(path);
  if (!face) {
    Log::Error(std::string("The UI font ") + path +
               " is missing: install the Debian package fonts-dejavu-core (scripts/install-deps does)");
  }
  return face;
}

}  // namespace

Font::Font(std::string name, std::vector<unsigned char> bytes)
    : name_(std::move(name)),
      bytes_(std::move(bytes)),
      info_(std::make_unique<stbtt_fontinfo>()),
      atlas_(std::make_shared<Texture>(kAtlasSize, kAtlasSize)) {
  atlas_->name = name_ + " glyphs";
  // White around the glyphs too, so that filtering at their edges blends towards white, not black.
  atlas_->Fill(Color32(255, 255, 255, 0));
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
  std::vector<unsigned char> bytes;
  ReadFileBytes(path, bytes);
  // The bytes move into the font before stb sees them, because stbtt_fontinfo keeps pointing into
  // that buffer rather than copying it; bytes_ must stay unchanged for the font's lifetime.
  std::shared_ptr<Font> font(new Font(path.filename().string(), std::move(bytes)));
  const unsigned char* data = font->bytes_.data();
  if (font->bytes_.empty() ||
      stbtt_InitFont(font->info_.get(), data, stbtt_GetFontOffsetForIndex(data, 0)) == 0) {
    Log::Error("Cannot read the font file " + path.string() + ": it is missing or not a TrueType font");
    return nullptr;
  }
  return font;
}

std::shared_ptr<Font> Font::Empty(std::string name) {
  return std::shared_ptr<Font>(new Font(std::move(name), {}));
}

const std::shared_ptr<Font>& Font::Regular() {
  // The static runs its initialiser once, so a failed load is remembered too and the file is not
  // tried again.
  static const std::shared_ptr<Font> face = [] {
    auto loaded = LoadFace(kRegularPath);
    return loaded ? loaded : Empty("missing regular face");
  }();
  return face;
}

const std::shared_ptr<Font>& Font::Bold() {
  static const std::shared_ptr<Font> face = [] {
    auto loaded = LoadFace(kBoldPath);
    return loaded ? loaded : Empty("missing bold face");
  }();
  return face;
}

bool Font::LoadFaces() {
  return !Regular()->bytes_.empty() && !Bold()->bytes_.empty();
}

// Needs an initialised face, so callers check bytes_ first. The em square maps to pixelSize: with
// 2048 units per em, 32 pixels give a scale of 1/64.
float Font::Scale(int pixelSize) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
}

Font::LineMetrics Font::Metrics(int pixelSize) const {
  if (bytes_.empty()) return {};
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
  const float scale = Scale(pixelSize);
  // stb reports the descent as a negative number below the baseline; the sign is turned to keep
  // LineMetrics positive.
  return {ascent * scale, -descent * scale, gap * scale};
}

const Font::Glyph& Font::GetGlyph(uint32_t codepoint, int pixelSize) {
  const uint64_t key = GlyphKey(codepoint, pixelSize);
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  // Rasterise finishes before the entry is inserted, so a StartOver inside it cannot wipe the new
  // glyph. The returned reference survives later insertions, but not a later StartOver, which
  // clears the map.
  return glyphs_.emplace(key, Rasterise(codepoint, pixelSize)).first->second;
}

float Font::Kerning(const Glyph& left, const Glyph& right, int pixelSize) const {
  if (bytes_.empty()) return 0;
  return stbtt_GetGlyphKernAdvance(info_.get(), left.index, right.index) * Scale(pixelSize);
}

Font::Glyph Font::Rasterise(uint32_t codepoint, int pixelSize) {
  Glyph glyph;
  if (bytes_.empty() || pixelSize <= 0) return glyph;
  const float scale = Scale(pixelSize);
  glyph.index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph.index, &advance, &bearing);
  glyph.advance = advance * scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph.index, scale, scale, &x0, &y0, &x1, &y1);
  const int width = x1 - x0, height = y1 - y0;
  RectInt place;
  // A blank glyph such as a space, or one too large for the atlas, still returns its advance and
  // index, so the pen moves on and kerning works.
  if (width <= 0 || height <= 0 || !Reserve(width, height, place)) return glyph;
  std::vector<unsigned char> coverage(static_cast<size_t>(width * height));
  stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), width, height, width, scale, scale, glyph.index);
  Color32* texels = atlas_->data();
  // stb writes rows top-down; the atlas's row 0 is its bottom row.
  for (int row = 0; row < height; ++row) {
    Color32* out = texels + (place.y + height - 1 - row) * kAtlasSize + place.x;
    for (int col = 0; col < width; ++col) out[col] = Color32(255, 255, 255, coverage[row * width + col]);
  }
  atlas_->MarkDirty(place);
  const float size = static_cast<float>(kAtlasSize);
  glyph.uv = {place.x / size, place.y / size, width / size, height / size};
  // stb's box has y pointing down from the baseline, so its lower edge y1 is negated: y0 = -20 and
  // y1 = 5 give a height of 25 and an offset of -5.
  glyph.offset = vec2(static_cast<float>(x0), static_cast<float>(-y1));
  glyph.size = vec2(static_cast<float>(width), static_cast<float>(height));
  return glyph;
}

// Fills shelves from left to right, each as high as its tallest cell. A 20×30 glyph takes a 22×32
// cell and its texels start one in from the cell's corner. The first check ensures that whatever
// passes it fits an empty atlas.
bool Font::Reserve(int width, int height, RectInt& place) {
  if (width + 2 * kPadding > kAtlasSize || height + 2 * kPadding > kAtlasSize) return false;
  if (shelfX_ + width + 2 * kPadding > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  // Must come before the place is computed, since starting over moves the shelf back to the
  // origin.
  if (shelfY_ + height + 2 * kPadding > kAtlasSize) StartOver();
  place = {shelfX_ + kPadding, shelfY_ + kPadding, width, height};
  shelfX_ += width + 2 * kPadding;
  shelfHeight_ = std::max(shelfHeight_, height + 2 * kPadding);
  return true;
}

void Font::StartOver() {
  Log::Warning("The glyph atlas of " + name_ + " is full: starting it over (too many text sizes on screen?)");
  glyphs_.clear();
  atlas_->Fill(Color32(255, 255, 255, 0));
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++generation_;
}

}  // namespace Engine
