/*
 * Checks the two stages of text layout and the loading of fonts. Parse turns a string with colour
 * tags into coloured characters, and Build wraps text and places one quad per visible glyph in a
 * box whose y grows upwards. The Build tests measure real glyphs, so they use inequalities and
 * tolerances where exact positions would depend on the font.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "tests/support/EngineFixture.h"

namespace Engine::Testing {
namespace {

const Color kInk = Color::FromHex("#343A40");
const Color kRed = Color::FromHex("#FF0000");
const Color kTeal = Color::FromHex("#38D9A9");

// Joins the characters into one string, so that a mismatch in number, order or value shows in a
// single comparison.
std::u32string Codepoints(const std::vector<TextLayout::Char>& chars) {
  std::u32string out;
  for (const auto& c : chars) out += static_cast<char32_t>(c.codepoint);
  return out;
}

TEST(TextLayoutParse, ReadsColourTagsAndKeepsEverythingElseAsText) {
  struct Case {
    const char* name;
    std::string text;
    bool rich;
    std::u32string chars;
    std::vector<Color> colours;  // per character, when given
  };
  // A closing tag returns to the enclosing colour, not to the base one: in the nested case "c" is
  // red again. A tag that can't be read stays in the output letter by letter. Alpha 80 is
  // hexadecimal, 128 of 255. The lone C3 byte starts a two-byte sequence that never ends, and
  // gives one U+FFFD.
  const Case cases[] = {
      {"plain", "Hi", true, U"Hi", {kInk, kInk}},
      {"tagged run", "a<color=#FF0000>b</color>c", true, U"abc", {kInk, kRed, kInk}},
      {"nested", "<color=#FF0000>a<color=#38D9A9>b</color>c</color>", true, U"abc", {kRed, kTeal, kRed}},
      {"lower-case hex and alpha", "<color=#ff000080>x</color>", true, U"x", {Color(1, 0, 0, 128 / 255.0f)}},
      {"unclosed tag runs to the end", "<color=#FF0000>ab", true, U"ab", {kRed, kRed}},
      {"stray closing tag is text", "a</color>", true, U"a</color>", {}},
      {"bad colour is text", "<color=red>a", true, U"<color=red>a", {}},
      {"no closing bracket is text", "<color=#FF0000", true, U"<color=#FF0000", {}},
      {"rich text off", "<color=#FF0000>a</color>", false, U"<color=#FF0000>a</color>", {}},
      {"UTF-8", "caf\xC3\xA9 \xE2\x9C\x93", true, U"caf\u00E9 \u2713", {}},
      {"broken UTF-8 becomes the replacement", "a\xC3", true, U"a\uFFFD", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto chars = TextLayout::Parse(c.text, c.rich, kInk);
    EXPECT_EQ(Codepoints(chars), c.chars);
    // An empty colour list skips this check. The second bound keeps a result that is too short,
    // already reported above, from being read past its end.
    for (size_t i = 0; i < c.colours.size() && i < chars.size(); ++i) {
      EXPECT_NEAR(chars[i].color.r, c.colours[i].r, 1e-3f) << i;
      EXPECT_NEAR(chars[i].color.g, c.colours[i].g, 1e-3f) << i;
      EXPECT_NEAR(chars[i].color.a, c.colours[i].a, 1e-3f) << i;
    }
  }
}

class TextLayoutBuild : public ::testing::Test {
 protected:
  Font& face = *Font::Regular();
  // Build replaces what this holds: a test that builds twice reads only the second result.
  std::vector<TextLayout::Quad> quads;
};

TEST_F(TextLayoutBuild, FacesOfTheDebianPackageLoad) {
  ASSERT_TRUE(Font::LoadFaces()) << "install fonts-dejavu-core";
  EXPECT_GT(face.GetGlyph('A', 32).advance, 10);
  EXPECT_GT(Font::Bold()->GetGlyph('A', 32).advance, face.GetGlyph('A', 32).advance) << "bold is wider";
}

TEST_F(TextLayoutBuild, WrapsBetweenWordsAndAlignsEachLine) {
  TextLayout::Settings settings;
  settings.pixelSize = 32;
  settings.box = {200, 200};
  settings.anchor = TextAnchor::UpperCenter;
  const vec2 block = TextLayout::Build(face, "one two three four", settings, quads);
  // 3 + 3 + 5 + 4 letters make 15.
  EXPECT_EQ(quads.size(), 15u) << "spaces make no quads";
  EXPECT_LE(block.x, 200);
  // Distinct baselines: the text took more than one line, and every glyph stays inside the box.
  float lowest = 1e9f, highest = -1e9f;
  // One line of 32-pixel letters spans less than 40 from its lowest to its highest edge, so a
  // larger span means a second line.
  for (const auto& quad : quads) {
    lowest = std::min(lowest, quad.rect.y);
    highest = std::max(highest, quad.rect.yMax());
    EXPECT_GE(quad.rect.x, 0);
    EXPECT_LE(quad.rect.xMax(), 200);
  }
  EXPECT_GT(highest - lowest, 40) << "wrapped onto more than one line";
  EXPECT_LE(highest, 200) << "the first line hangs from the top";

  settings.wrap = false;
  TextLayout::Build(face, "one two three four", settings, quads);
  EXPECT_LT(quads.front().rect.x, 0) << "one long centred line overflows both sides";
}

TEST_F(TextLayoutBuild, AnchorsPlaceTheBlockInTheBox) {
  struct Case {
    TextAnchor anchor;
    float centreX, centreY;  // of the laid-out glyphs, as fractions of the box
  };
  for (const Case c : {Case{TextAnchor::MiddleCenter, 0.5f, 0.5f}, Case{TextAnchor::LowerRight, 0.9f, 0.1f},
                       Case{TextAnchor::UpperLeft, 0.1f, 0.9f}}) {
    TextLayout::Settings settings;
    settings.pixelSize = 40;
    settings.box = {400, 400};
    settings.anchor = c.anchor;
    TextLayout::Build(face, "HH", settings, quads);
    ASSERT_EQ(quads.size(), 2u);
    // Takes the centre of the two letters together, from the first one's lower-left corner to the
    // second one's upper-right. The tolerance leaves room for side bearings and line height: 0.9 ±
    // 0.1 of a 400-wide box accepts 320 to 400.
    const vec2 centre = (quads[0].rect.min() + quads[1].rect.max()) * 0.5f / settings.box;
    EXPECT_NEAR(centre.x, c.centreX, 0.1f) << static_cast<int>(c.anchor);
    EXPECT_NEAR(centre.y, c.centreY, 0.1f) << static_cast<int>(c.anchor);
  }
}

TEST_F(TextLayoutBuild, NewlineBreaksEvenWithoutWrapping) {
  TextLayout::Settings settings;
  settings.wrap = false;
  settings.box = {1000, 1000};
  TextLayout::Build(face, "A\nA", settings, quads);
  ASSERT_EQ(quads.size(), 2u);
  // Both lines hold the same letter and are aligned separately, so they start at the same x. The
  // newline itself makes no quad.
  EXPECT_FLOAT_EQ(quads[0].rect.x, quads[1].rect.x);
  EXPECT_GT(quads[0].rect.y, quads[1].rect.y + 30);
}

// Uses the engine fixture because the test reads the captured log.
class FontFileTest : public EngineFixture {};

TEST_F(FontFileTest, MissingFileIsAnErrorNamingIt) {
  EXPECT_EQ(Font::Load("/nonexistent/Nope.ttf"), nullptr);
  // Stops here if nothing was logged, since back() on an empty list is undefined.
  ASSERT_FALSE(LogLines(LogLevel::Error).empty());
  EXPECT_NE(LogLines(LogLevel::Error).back().find("/nonexistent/Nope.ttf"), std::string::npos);
}

}  // namespace
}  // namespace Engine::Testing
