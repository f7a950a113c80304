/*
 * Feeds pictures and drawings to the sticker importer and checks the layers or the error text that
 * come back. The main probe is a line drawing of three known cells: it is encoded as PNG, imported
 * at a reduced size, and the owner of each texel is compared with the cell that the drawing's
 * geometry predicts. SVG text is tried as plain shapes, as ready-made parts and with forbidden
 * content. Successful imports are asserted before their layers are read.
 */
#include "game/stickerimport/StickerImport.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "kit/utilities/stickerart/PictureRegions.h"
#include "kit/utilities/stickerart/SvgDrawing.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kSide = 256;  // the test's pictures, and the baked size (a quarter of the game's)
constexpr int kLine = 4;

// A line drawing on white paper: a frame from 40 to 216, split by a line down the middle and the right
// half split again across: three cells.
RgbaImage ThreeCells() {
  // Ink covers half-open ranges, so the lines fill 40 to 43, 126 to 129 and 212 to 215. That
  // leaves a left cell of 82 by 168 pixels and two right cells of 82 by 82. CellAt repeats these
  // numbers and has to change with them.
  RgbaImage picture(kSide, kSide);
  for (Rgba8& t : picture.Texels()) t = {255, 255, 255, 255};
  auto ink = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) picture.At(x, y) = {20, 20, 20, 255};
  };
  ink(40, 40, 216, 40 + kLine);
  ink(40, 216 - kLine, 216, 216);
  ink(40, 40, 40 + kLine, 216);
  ink(216 - kLine, 40, 216, 216);
  ink(126, 40, 126 + kLine, 216);
  ink(126, 126, 216, 126 + kLine);
  return picture;
}

// Which cell of ThreeCells a point of the picture lies in: 1 left, 2 top right, 3 bottom right; 0 on
// or outside the frame's lines (within a line's width of them).
int CellAt(float x, float y) {
  // Shrinking blurs the edges of a line, so a line counts as 5.5 pixels wider on both sides: the
  // one at 126 takes in points between 120.5 and 135.5. Points farther than that outside the frame
  // give -1, which tells the outside from a line.
  const float slack = kLine + 1.5f;
  if (x < 40 - slack || x > 216 + slack || y < 40 - slack || y > 216 + slack) return -1;
  auto near = [slack](float v, float line) { return v > line - slack && v < line + kLine + slack; };
  if (near(x, 126) || near(x, 40) || near(x, 216 - kLine) || near(y, 40) || near(y, 216 - kLine)) return 0;
  if (x < 126) return 1;
  if (near(y, 126)) return 0;
  return y < 126 ? 2 : 3;
}

std::vector<uint8_t> PngBytes(const RgbaImage& picture) {
  std::vector<uint8_t> bytes;
  // The callback appends, so it does not matter in how many chunks stb hands over the file. The
  // last argument is the row stride in bytes, four per pixel.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        auto* b = static_cast<std::vector<uint8_t>*>(out);
        b->insert(b->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
      },
      &bytes, picture.Width(), picture.Height(), 4, picture.Texels().data(), picture.Width() * 4);
  return bytes;
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(StickerImportTest, ALineDrawingBecomesOnePartPerCellItsLinesEnclose) {
  const StickerImport::Result result =
      StickerImport::FromBytes("cells.png", PngBytes(ThreeCells()), {}, kSide);
  ASSERT_TRUE(result.layers) << result.error;
  const StickerLayers& layers = *result.layers;
  ASSERT_EQ(layers.masks.size(), 3u);
  EXPECT_TRUE(layers.problems.empty());
  EXPECT_TRUE(layers.warnings.empty()) << layers.warnings.front();
  // The sticker's square holds the picture shrunk to its middle 864 of 1024 units.
  const float inner = kSide * PictureRegions::kPictureUnits / 1024.0f, margin = (kSide - inner) / 2;
  // Owners number the parts from 1 and use 0 for none, hence four sets with the first left empty.
  std::vector<std::set<int>> cellsOfPart(4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int part = layers.owners[x + y * kSide];
      // Maps a texel's centre back to the picture's pixels. At a side of 256 the picture is 216
      // wide with a margin of 20, so texel 80 gives 60.5 * 256 / 216, about 71.7, which is in the
      // left cell.
      const int cell = CellAt((x + 0.5f - margin) * kSide / inner, (y + 0.5f - margin) * kSide / inner);
      if (part == 0) {
        ASSERT_LE(cell, 0) << "a cell's texel left out at " << x << "," << y;
      } else if (cell != 0) {
        // Texels on a line were skipped above, since either neighbour may own them; an owned texel
        // must not lie outside the frame.
        ASSERT_NE(cell, -1) << "part " << part << " reaches outside the frame at " << x << "," << y;
        cellsOfPart[part].insert(cell);
      }
    }
  }
  // Each part touches one cell and three different cells are seen, so the match is one to one: two
  // merged cells would fail.
  std::set<int> cells;
  for (int part = 1; part <= 3; ++part) {
    ASSERT_EQ(cellsOfPart[part].size(), 1u) << "part " << part << " spreads over several cells";
    cells.insert(*cellsOfPart[part].begin());
  }
  EXPECT_EQ(cells.size(), 3u);
  // The left cell is the largest, so it is coloured first.
  EXPECT_EQ(*cellsOfPart[1].begin(), 1);
}

TEST(StickerImportTest, LineArtTakesThePalettesColoursAndAColourPictureItsOwn) {
  const StickerImport::Result lineArt =
      StickerImport::FromBytes("cells.png", PngBytes(ThreeCells()), {}, kSide);
  ASSERT_TRUE(lineArt.layers) << lineArt.error;
  for (const Rgba8& c : lineArt.layers->partColors) EXPECT_FALSE(c.r > 230 && c.g > 230 && c.b > 230);
  EXPECT_NE(lineArt.layers->partColors[0].r, lineArt.layers->partColors[1].r);

  RgbaImage painted = ThreeCells();
  // The patch leaves a white rim inside the lines of the top right cell: 10 pixels on the left, 2
  // on the right, 6 above and below. The part's colour has to follow the bulk of its pixels, not
  // the rim.
  for (int y = 50; y < 120; ++y)
    for (int x = 140; x < 210; ++x) painted.At(x, y) = {0x4D, 0xAB, 0xF7, 255};
  const StickerImport::Result colour = StickerImport::FromBytes("painted.png", PngBytes(painted), {}, kSide);
  ASSERT_TRUE(colour.layers) << colour.error;
  bool sky = false;
  for (const Rgba8& c : colour.layers->partColors) sky |= std::abs(c.r - 0x4D) + std::abs(c.b - 0xF7) < 30;
  EXPECT_TRUE(sky);
}

TEST(StickerImportTest, APlainSvgOfColouredShapesBecomesItsShapes) {
  const char* const svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
    <rect x="5" y="5" width="90" height="90" fill="#FF7B6B" stroke="#222" stroke-width="3"/>
    <rect x="105" y="5" width="90" height="90" fill="#69DB7C" stroke="#222" stroke-width="3"/></svg>)";
  const StickerImport::Result result = StickerImport::FromBytes("two.svg", Bytes(svg), {}, kSide);
  ASSERT_TRUE(result.layers) << result.error;
  ASSERT_EQ(result.layers->masks.size(), 2u);
  // Dividing by 16 allows small shifts in colour: 0x69 falls in bucket 6, which spans 96 to 111,
  // and 0xFF in bucket 15, from 240 up.
  std::set<int> reds;
  for (const Rgba8& c : result.layers->partColors) reds.insert(c.r / 16);
  EXPECT_EQ(reds, (std::set<int>{0x69 / 16, 0xFF / 16}));
}

TEST(StickerImportTest, AnSvgWithTheGamesPartsIsBakedAsTheBuildBakesIt) {
  const char* const svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024">
    <g id="part-a" data-order="1" data-color="#FFA94D" fill="#FFA94D"><circle cx="400" cy="512" r="200"/></g>
    <g id="part-b" data-order="2" data-color="#4DABF7" fill="#4DABF7"><circle cx="700" cy="512" r="150"/></g></svg>)";
  const StickerImport::Result result = StickerImport::FromBytes("parts.svg", Bytes(svg), {}, kSide);
  ASSERT_TRUE(result.layers) << result.error;
  std::string error;
  // The same text baked directly is the reference. Equal owners mean that the import kept the
  // drawing's own parts and their order; of the artwork only the size is compared.
  const StickerLayers baked = StickerLayers::Bake(*SvgDrawing::FromText("parts.svg", svg, error), kSide);
  EXPECT_EQ(result.layers->owners, baked.owners);
  EXPECT_EQ(result.layers->artwork.Texels().size(), baked.artwork.Texels().size());
}

TEST(StickerImportTest, ProgressRisesToTheEnd) {
  std::vector<float> heard;
  StickerImport::FromBytes(
      "cells.png", PngBytes(ThreeCells()), [&](float p) { heard.push_back(p); }, kSide);
  ASSERT_FALSE(heard.empty());
  // Repeated values count as sorted. With the values in order, checking the last one against 1
  // bounds them all.
  EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end()));
  EXPECT_LE(heard.back(), 1.0f);
}

struct BadInput {
  const char* what;
  std::vector<uint8_t> bytes;
  const char* message;  // part of the player's message
};

std::vector<BadInput> BadInputs() {
  RgbaImage wide(4097, 2);
  RgbaImage oneFrame(kSide, kSide);
  for (Rgba8& t : oneFrame.Texels()) t = {255, 255, 255, 255};
  for (int i = 40; i < 216; ++i)
    for (int k = 0; k < kLine; ++k)
      oneFrame.At(i, 40 + k) = oneFrame.At(i, 212 + k) = oneFrame.At(40 + k, i) =
          oneFrame.At(212 + k, i) = {0, 0, 0, 255};
  const std::string svgHead =
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="64" height="64">)";
  // An embedded data image is refused with the same message as an outside file. The include case
  // points at #x, a reference that is allowed elsewhere, so the element itself has to cause the
  // refusal. Raw strings whose text holds a closing bracket followed by a quote, as in the onload
  // attribute, need the svg delimiter, or they would end there.
  return {
      {"text", Bytes("hello, this is not a picture"), "not a picture the game can read"},
      {"truncated png",
       {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0},
       "not a picture the game can read"},
      {"too wide", PngBytes(wide), "up to 4096 pixels a side"},
      {"one region", PngBytes(oneFrame), "only one region"},
      {"blank", PngBytes(RgbaImage(32, 32)), "nothing to colour"},
      {"external image", Bytes(svgHead + R"(<image href="/etc/passwd" width="10" height="10"/></svg>)"),
       "refers to other files"},
      {"xlink image", Bytes(svgHead + R"(<image xlink:href="file:///tmp/x.png"/></svg>)"),
       "refers to other files"},
      {"embedded image", Bytes(svgHead + R"(<image href="data:image/png;base64,AAAA"/></svg>)"),
       "refers to other files"},
      {"css url", Bytes(svgHead + R"svg(<rect style="fill:url(http://example.com/p.svg#g)"/></svg>)svg"),
       "refers to other files"},
      {"use of another file", Bytes(svgHead + R"(<use href="other.svg#shape"/></svg>)"),
       "refers to other files"},
      {"script", Bytes(svgHead + R"svg(<script>alert(1)</script></svg>)svg"), "script"},
      {"event handler", Bytes(svgHead + R"svg(<rect onload="alert(1)"/></svg>)svg"), "script"},
      {"entity",
       Bytes(R"(<?xml version="1.0"?><!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]>)" + svgHead +
             "</svg>"),
       "entities"},
      {"xinclude",
       Bytes(svgHead + R"(<xi:include xmlns:xi="http://www.w3.org/2001/XInclude" href="#x"/></svg>)"),
       "includes"},
  };
}

TEST(StickerImportTest, EachBadInputIsRefusedWithAMessageThatSaysWhy) {
  for (const BadInput& input : BadInputs()) {
    const StickerImport::Result result = StickerImport::FromBytes(input.what, input.bytes, {}, kSide);
    EXPECT_FALSE(result.layers) << input.what;
    EXPECT_NE(result.error.find(input.message), std::string::npos) << input.what << ": " << result.error;
  }
}

TEST(StickerImportTest, AFileOverTwentyMegabytesIsRefusedUnread) {
  Engine::Testing::TempFolder folder("import");
  const auto big = folder.path() / "big.png";
  { std::ofstream(big) << "\x89PNG"; }
  // Extending the file avoids writing 20 MB. The block above closes the stream first, so its
  // buffered bytes are in the file before the size changes.
  std::filesystem::resize_file(big, StickerImport::kMaxBytes + 1);
  const StickerImport::Result result = StickerImport::FromFile(big);
  EXPECT_FALSE(result.layers);
  EXPECT_NE(result.error.find("larger than 20 MB"), std::string::npos) << result.error;
  EXPECT_NE(StickerImport::FromFile(folder.path()).error.find("cannot be opened"), std::string::npos);
}

// Without a base file librsvg itself resolves no reference either: the refusal above is a second lock.
TEST(StickerImportTest, LibrsvgAloneDrawsNothingOfAnotherFile) {
  Engine::Testing::TempFolder folder("import");
  RgbaImage red(8, 8);
  for (Rgba8& t : red.Texels()) t = {255, 0, 0, 255};
  ASSERT_TRUE(red.WritePng(folder.path() / "red.png"));
  const std::string svg =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><image href="file://)" +
      (folder.path() / "red.png").string() + R"(" width="64" height="64"/></svg>)";
  std::string error;
  const std::optional<RgbaImage> drawn = SvgDrawing::RenderSquare("probe", svg, 64, 64, error);
  ASSERT_TRUE(drawn) << error;
  // The image would cover the whole 64 by 64 canvas in opaque red, so zero alpha at the centre
  // shows that nothing was loaded.
  EXPECT_EQ(drawn->At(32, 32).a, 0);
  EXPECT_FALSE(StickerImport::UnsafeSvgReason(svg).empty());
}

TEST(StickerImportTest, ReferencesWithinTheDrawingAreAllowed) {
  EXPECT_EQ(StickerImport::UnsafeSvgReason(R"svg(<svg><defs><linearGradient id="g"/></defs>
    <rect fill="url(#g)"/><use xlink:href="#g"/><use href = '#g'/></svg>)svg"),
            "");
}

}  // namespace
