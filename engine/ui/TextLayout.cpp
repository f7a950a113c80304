/*
 * Turns a UTF-8 string into positioned glyph quads in one pass per stage. Parse strips colour tags
 * and yields coloured code points, Build fetches a glyph and a kerned advance for each, BreakLines
 * cuts the advances into lines, and Build then walks the lines placing quads. Characters, glyphs
 * and advances share one index, which is what lets a line be just a range. Y grows upwards, so
 * later lines have smaller baselines.
 */
#include "engine/ui/TextLayout.h"

#include <cctype>
#include <cmath>

#include "engine/ui/Font.h"

namespace Engine {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// The code point at `at` and the bytes it takes (at least one).
size_t DecodeUtf8(const std::string& text, size_t at, uint32_t& codepoint) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
  // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte, so
  // decoding resumes right after it.
  if (length == 0 || at + length > text.size()) {
    codepoint = kReplacement;
    return 1;
  }
  // Keeps the payload bits of the lead byte. For C3 A9 the mask is 0x1F, leaving 3; the loop then
  // gives (3 << 6) | 0x29 = 0xE9.
  codepoint = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      codepoint = kReplacement;
      // The offending byte is not consumed: it may itself start a valid character.
      return i;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  return length;
}

bool IsHexColour(const std::string& value) {
  if (value.size() != 7 && value.size() != 9) return false;
  if (value[0] != '#') return false;
  for (size_t i = 1; i < value.size(); ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
  }
  return true;
}

// Bytes of a colour tag starting at `at` (0: not a tag), opening or closing one on `open`.
size_t ReadTag(const std::string& text, size_t at, std::vector<Color>& open) {
  static const std::string kOpen = "<color=", kClose = "</color>";
  if (text.compare(at, kClose.size(), kClose) == 0) {
    // The bottom entry is the base colour and must stay, since front() and back() are read without
    // an empty check.
    if (open.size() < 2) return 0;
    open.pop_back();
    return kClose.size();
  }
  if (text.compare(at, kOpen.size(), kOpen) != 0) return 0;
  const size_t end = text.find('>', at);
  if (end == std::string::npos) return 0;
  const std::string value = text.substr(at + kOpen.size(), end - at - kOpen.size());
  if (!IsHexColour(value)) return 0;
  Color colour = Color::FromHex(value.c_str());
  // Scales by the label's own alpha, not the enclosing tag's, so nested tags do not fade twice:
  // base alpha 0.5 and a six-digit tag give 0.5 at any depth.
  colour.a *= open.front().a;
  open.push_back(colour);
  return end - at + 1;
}

struct Line {
  size_t begin = 0, end = 0;  // characters [begin, end)
  float width = 0;
};

// Greedy wrapping in one scan, remembering the latest space as the place to go back to. With
// advances of 10 and a width of 35, "ab cd" overflows at "c" (30 + 10), so the first line is "ab"
// with width 20 and the second starts at "c".
std::vector<Line> BreakLines(const std::vector<float>& advances, const std::vector<TextLayout::Char>& chars,
                             float maxWidth, bool wrap) {
  std::vector<Line> lines;
  Line line;
  float x = 0;
  size_t lastSpace = std::string::npos;
  float widthAtSpace = 0;
  for (size_t i = 0; i < chars.size(); ++i) {
    const uint32_t cp = chars[i].codepoint;
    if (cp == '\n') {
      lines.push_back({line.begin, i, x});
      line.begin = i + 1;
      x = 0;
      lastSpace = std::string::npos;
      continue;
    }
    // Spaces never cause a break, so trailing ones may hang past the edge. The i > line.begin test
    // gives each wrapped line at least one character, even in a box narrower than a glyph.
    if (wrap && cp != ' ' && i > line.begin && x + advances[i] > maxWidth) {
      // Break at the last space of the line, or inside a word too long for a line of its own.
      const bool atSpace = lastSpace != std::string::npos;
      lines.push_back({line.begin, atSpace ? lastSpace : i, atSpace ? widthAtSpace : x});
      // The space broken at belongs to neither line.
      line.begin = atSpace ? lastSpace + 1 : i;
      x = 0;
      // Characters between the space and i were measured for the old line, so they are summed
      // again for the new one.
      for (size_t k = line.begin; k < i; ++k) x += advances[k];
      lastSpace = std::string::npos;
    }
    if (cp == ' ') {
      lastSpace = i;
      widthAtSpace = x;
    }
    x += advances[i];
  }
  // Runs for empty input too, so there is at least one line and the block has a height.
  lines.push_back({line.begin, chars.size(), x});
  return lines;
}

float AlignX(TextAnchor anchor, float box, float width) {
  // Relies on TextAnchor listing left, centre, right within each row, and the rows from upper to
  // lower; BlockTop uses the same order.
  const int column = static_cast<int>(anchor) % 3;
  return column == 0 ? 0 : column == 1 ? (box - width) * 0.5f : box - width;
}

float BlockTop(TextAnchor anchor, float box, float height) {
  const int row = static_cast<int>(anchor) / 3;
  // A block 40 high in a box of 100 has its top at 100, 70 or 40; the middle case leaves 30 above
  // and below.
  return row == 0 ? box : row == 1 ? (box + height) * 0.5f : height;
}

}  // namespace

std::vector<TextLayout::Char> TextLayout::Parse(const std::string& text, bool richText, Color base) {
  std::vector<Char> chars;
  chars.reserve(text.size());
  std::vector<Color> open{base};
  for (size_t at = 0; at < text.size();) {
    if (richText && text[at] == '<') {
      if (const size_t tag = ReadTag(text, at, open)) {
        at += tag;
        continue;
      }
    }
    uint32_t codepoint = 0;
    at += DecodeUtf8(text, at, codepoint);
    chars.push_back({codepoint, open.back()});
  }
  return chars;
}

vec2 TextLayout::Build(Font& font, const std::string& text, const Settings& settings,
                       std::vector<Quad>& out) {
  out.clear();
  const std::vector<Char> chars = Parse(text, settings.richText, settings.color);
  std::vector<Font::Glyph> glyphs;
  std::vector<float> advances;
  glyphs.reserve(chars.size());
  advances.reserve(chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    glyphs.push_back(font.GetGlyph(chars[i].codepoint, settings.pixelSize));
    const float kern = i > 0 ? font.Kerning(glyphs[i - 1], glyphs[i], settings.pixelSize) : 0;
    // Kerning is folded into the advance so that lines are measured as they are drawn.
    advances.push_back(glyphs[i].advance + kern);
  }
  const std::vector<Line> lines = BreakLines(advances, chars, settings.box.x, settings.wrap);
  const Font::LineMetrics metrics = font.Metrics(settings.pixelSize);
  const float lineHeight = (metrics.ascent + metrics.descent + metrics.lineGap) * settings.lineSpacing;
  const float blockHeight = lineHeight * static_cast<float>(lines.size());
  const float top = BlockTop(settings.anchor, settings.box.y, blockHeight);
  float widest = 0;
  for (size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    widest = std::max(widest, line.width);
    float pen = std::round(AlignX(settings.anchor, settings.box.x, line.width));
    const float baseline = std::round(top - metrics.ascent - lineHeight * static_cast<float>(l));
    for (size_t i = line.begin; i < line.end; ++i) {
      const Font::Glyph& glyph = glyphs[i];
      if (i > line.begin) pen += advances[i] - glyph.advance;  // the kerning with the one before
      // A glyph without a bitmap, such as a space, emits no quad but still moves the pen.
      if (glyph.size.x > 0) {
        const vec2 corner(std::round(pen) + glyph.offset.x, baseline + glyph.offset.y);
        out.push_back({{corner.x, corner.y, glyph.size.x, glyph.size.y}, glyph.uv, chars[i].color});
      }
      pen += glyph.advance;
    }
  }
  return {widest, blockHeight};
}

}  // namespace Engine
