// Turns a label's text into glyph quads: reads the rich-text colour tag <color=#RRGGBB>…</color>
// (also #RRGGBBAA; tags nest), breaks lines at "\n" and, when wrapping, between words, and aligns the
// block inside a box. Plain functions over a Font; used by Text, owns nothing, never draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

class Font;

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class TextLayout {
 public:
  struct Char {
    uint32_t codepoint = 0;
    Color color;
  };
  struct Settings {
    int pixelSize = 32;  // the em height in pixels
    vec2 box{0};         // pixels; wrapping uses its width, alignment both sides
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;  // multiple of the face's line height
    Color color = kWhite;   // of the text outside colour tags
  };
  struct Quad {
    Rect rect;  // pixels from the box's bottom-left corner
    Rect uv;    // in the font's atlas
    Color color;
  };

  // The characters of UTF-8 `text` with their colours. Tags that are not well-formed colour tags, and
  // closing tags with nothing open, stay as text; invalid UTF-8 bytes become U+FFFD.
  static std::vector<Char> Parse(const std::string& text, bool richText, Color base);
  // Lays `text` out; `out` is cleared first. Returns the size in pixels of the laid-out block.
  static vec2 Build(Font& font, const std::string& text, const Settings& settings, std::vector<Quad>& out);
};

}  // namespace Engine
