/*
 * Feeds short SVG texts to SvgDrawing and checks both ways of using it: FromText reads a drawing
 * made of numbered, coloured parts, while RenderPicture turns an ordinary SVG into pixels. Both
 * give back an empty result when they refuse their input and explain why in the error string
 * passed in. The refusal tests therefore check two things, that nothing came back and that the
 * message names the drawing or path together with the fault.
 */
#include "kit/utilities/stickerart/SvgDrawing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The default view box is the one FromText accepts, so a case passes its own only to provoke the
// refusal of other units.
std::string Drawing(const std::string& body, const std::string& viewBox = "0 0 1024 1024") {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + viewBox + "\">" + body + "</svg>";
}

TEST(SvgDrawingTest, PartsComeInColouringOrderWithTheirDrawingPlace) {
  std::string error;
  // The water group comes first in the text but has data-order 2, and the body's attributes stand
  // in another sequence, so neither document order nor attribute order can produce the expected
  // list by luck.
  const auto drawing = SvgDrawing::FromText("Duck", Drawing(R"(
      <g id="part-water" data-order="2" data-color="#4DABF7"><rect width="10" height="10"/></g>
      <g data-color="#FFD43B" id="part-body" data-order="1"><rect width="10" height="10"/></g>
      <g id="lines"/>)"),
                                            error);
  ASSERT_TRUE(drawing) << error;
  ASSERT_EQ(drawing->Parts().size(), 2u);
  EXPECT_EQ(drawing->Parts()[0].id, "part-body");
  // paintIndex keeps the place in the document while Parts() is sorted by data-order: the body is
  // coloured first but stands second in the text, hence 1, and the water gets 0.
  EXPECT_EQ(drawing->Parts()[0].paintIndex, 1);
  EXPECT_EQ(drawing->Parts()[0].color.r, 0xFF);
  EXPECT_EQ(drawing->Parts()[0].color.b, 0x3B);
  EXPECT_EQ(drawing->Parts()[1].id, "part-water");
  EXPECT_EQ(drawing->Parts()[1].paintIndex, 0);
  // A group whose id lacks the "part-" prefix is not counted among the two parts, yet it can still
  // be looked up by id.
  EXPECT_TRUE(drawing->HasElement("lines"));
  EXPECT_FALSE(drawing->HasElement("shine"));
}

TEST(SvgDrawingTest, UnusableDrawingsAreRefusedWithTheFault) {
  const struct {
    const char* what;
    std::string text;
    // A piece of the message that must appear, which ties each refusal to its own fault and not to
    // some other one.
    const char* named;
  } cases[] = {
      {"no parts", Drawing("<rect width=\"5\" height=\"5\"/>"), "no part groups"},
      {"other units", Drawing(R"(<g id="part-a" data-order="1" data-color="#FFFFFF"/>)", "0 0 100 100"),
       "viewBox=\"0 0 1024 1024\""},
      {"no colour", Drawing(R"(<g id="part-a" data-order="1"/>)"), "part 'part-a' must be a <g>"},
      {"short colour", Drawing(R"(<g id="part-a" data-order="1" data-color="#FFF"/>)"), "part 'part-a'"},
      {"not a group", Drawing(R"(<rect id="part-a" data-order="1" data-color="#FFFFFF"/>)"), "part 'part-a'"},
      {"no order", Drawing(R"(<g id="part-a" data-color="#FFFFFF"/>)"), "data-order"},
      {"order twice", Drawing(R"(<g id="part-a" data-order="1" data-color="#FFFFFF"/>
                                 <g id="part-b" data-order="1" data-color="#FFFFFF"/>)"),
       "must be 1 to 2, each once"},
      {"order gap", Drawing(R"(<g id="part-a" data-order="1" data-color="#FFFFFF"/>
                               <g id="part-b" data-order="3" data-color="#FFFFFF"/>)"),
       "part 'part-b'"},
      {"not svg", "this is not a drawing", "librsvg cannot draw it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    EXPECT_FALSE(SvgDrawing::FromText("Broken", c.text, error));
    EXPECT_NE(error.find("Broken"), std::string::npos) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

TEST(SvgDrawingTest, MissingFileNamesThePath) {
  std::string error;
  EXPECT_FALSE(SvgDrawing::Load("/nonexistent/Nothing.svg", error));
  EXPECT_NE(error.find("/nonexistent/Nothing.svg"), std::string::npos);
}

}  // namespace

namespace {

TEST(SvgDrawingTest, PicturesDrawAtTheirOwnPixelSizeWithStraightAlpha) {
  std::string error;
  // The view box is twice the pixel size, so the 40 unit wide rectangle covers pixels 0 to 19 of
  // 40. Pixel 5 lies inside it and pixel 35 outside.
  const auto picture = SvgDrawing::RenderPicture("Badge", R"(<svg xmlns="http://www.w3.org/2000/svg"
      width="40" height="20" viewBox="0 0 80 40"><rect x="0" y="0" width="40" height="40" fill="#FF7B6B"
      fill-opacity="0.5"/></svg>)",
                                                 error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->Width(), 40);
  EXPECT_EQ(picture->Height(), 20);
  const Rgba8 left = picture->At(5, 10), right = picture->At(35, 10);
  EXPECT_NEAR(left.r, 0xFF, 2);  // not darkened by the half alpha
  EXPECT_NEAR(left.g, 0x7B, 2);
  // Half opacity is 0.5 * 255 = 127.5, so the tolerance leaves room for rounding either way.
  EXPECT_NEAR(left.a, 128, 2);
  EXPECT_EQ(right.a, 0);
}

TEST(SvgDrawingTest, PicturesWithoutASizeOrUnreadableAreRefusedByName) {
  // In turn: a view box alone does not stand in for a width, a width of 9000 is refused, and a tag
  // that is cut off fails in librsvg.
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)",
       "Dot: the root <svg> needs a width"},
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="10"/>)", "Dot: its width and height"},
      {"<svg", "Dot: librsvg cannot draw it"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SvgDrawing::RenderPicture("Dot", c.text, error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
  }
}

}  // namespace
