#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/OverlayBatch.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

bool Text::Key::operator==(const Key& other) const {
  const TextLayout::Settings& a = settings;
  const TextLayout::Settings& b = other.settings;
  return text == other.text && font == other.font && generation == other.generation &&
         a.pixelSize == b.pixelSize && a.box == b.box && a.anchor == b.anchor && a.wrap == b.wrap &&
         a.richText == b.richText && a.lineSpacing == b.lineSpacing && a.color == b.color;
}

Font& Text::face() const {
  if (font) return *font;
  return fontStyle == FontStyle::Bold ? *Font::Bold() : *Font::Regular();
}

void Text::Relayout(Font& face, int pixelSize, vec2 box) {
  Key key{text,
          &face,
          face.atlasGeneration(),
          {pixelSize, box, alignment, wrap, richText, lineSpacing, color * tint}};
  if (key == key_) return;
  TextLayout::Build(face, text, key.settings, quads_);
  // A glyph added during the layout may have filled the atlas and started it over.
  key.generation = face.atlasGeneration();
  key_ = std::move(key);
}

void Text::Draw(const UiDrawContext& context, const RectTransform& rect) {
  if (text.empty()) return;
  Font& drawFace = face();
  // Glyphs are rasterised at the canvas's scale; an object's own scale (an animation) stretches them.
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * context.canvasScale)));
  Relayout(drawFace, pixelSize, rect.rect().size() * context.canvasScale);
  const vec2 stretch = rect.mapping().scale / context.canvasScale;
  vec2 origin = rect.mapping().Apply(rect.rect().min());
  if (std::abs(stretch.x - 1) < 1e-4f && std::abs(stretch.y - 1) < 1e-4f) origin = glm::round(origin);
  // Tagged runs carry their own colour instead of the label's; the groups' alpha fades them all.
  const auto emit = [&](vec2 offset, const Color* shade) {
    for (const TextLayout::Quad& quad : quads_) {
      const Rect placed{origin.x + offset.x + quad.rect.x * stretch.x,
                        origin.y + offset.y + quad.rect.y * stretch.y, quad.rect.width * stretch.x,
                        quad.rect.height * stretch.y};
      Color colour = shade ? *shade : quad.color;
      colour.a *= context.alpha;
      context.batch.AddRect(placed, colour, drawFace.atlas(), quad.uv, context.clip);
    }
  };
  if (shadow) {
    Color shade = shadowColor;
    shade.a *= color.a * tint.a;
    emit(glm::round(shadowOffset * rect.mapping().scale), &shade);
  }
  emit(vec2(0), nullptr);
}

}  // namespace Engine
