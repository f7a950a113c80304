// A UI label: text in DejaVu Sans or Sans Bold at a size in canvas units, aligned in its rectangle,
// wrapped between words, with the rich-text colour tag <color=#RRGGBB>…</color> and an optional drop
// shadow (titles over the 3D scene). Owned by its game object; it keeps the last layout and redoes it
// only when something it depends on changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class Font;

enum class FontStyle { Normal, Bold };

class Text : public ComponentOf<Text, Graphic> {
 public:
  std::string text;
  FontStyle fontStyle = FontStyle::Normal;
  std::shared_ptr<Font> font;  // none: the face of fontStyle
  float fontSize = 48;         // canvas units (the em height)
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1;
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.35f};
  vec2 shadowOffset{0, -5};  // canvas units

  Text() { raycastTarget = false; }
  void Draw(const UiDrawContext& context, const RectTransform& rect) override;
  // The face this label draws with.
  Font& face() const;

 private:
  struct Key {
    std::string text;
    const Font* font = nullptr;
    int generation = 0;
    TextLayout::Settings settings;
    bool operator==(const Key& other) const;
  };
  void Relayout(Font& face, int pixelSize, vec2 box);

  Key key_;
  std::vector<TextLayout::Quad> quads_;
};

}  // namespace Engine
