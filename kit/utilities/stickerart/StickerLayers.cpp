#include "kit/utilities/stickerart/StickerLayers.h"

#include "kit/utilities/stickerart/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Widths in the drawing's 1024 units.
constexpr float kOutlineOutside = 12.0f;  // the bold outline reaches this far outside the silhouette
constexpr float kBorder = 30.0f;          // white die-cut border, about 3 % of the sticker
constexpr float kBorderEdge = 1.5f;       // soft grey edge that lets the border read on pale walls
constexpr float kPaperMargin = 22.0f;     // backing paper beyond the border

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBorderEdgeGrey{0xD5, 0xD0, 0xC8, 255};
constexpr float kPaperCorner = 56.0f;  // corner radius of the backing paper
constexpr float kCutLine = 1.5f;       // half the width of the cut line printed on the paper

constexpr Rgba8 kPaperColor{0xFA, 0xF7, 0xF2, 255};
constexpr Rgba8 kPaperGrid{0xE6, 0xDC, 0xCB, 255};
constexpr Rgba8 kPaperRim{0xE0, 0xD5, 0xC3, 255};
constexpr Rgba8 kPaperCut{0xD9, 0xCE, 0xBB, 255};

std::string Hex(Rgba8 c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// A restyle that draws every shape solid in one colour, grown by `grow` units all round: the
// silhouette of the whole drawing dilated, with round corners.
std::string GrownSilhouette(float grow, Rgba8 color) {
  const std::string c = Hex(color);
  return "* { fill: " + c + " !important; stroke: " + c +
         " !important; stroke-width: " + std::to_string(2.0f * grow) +
         " !important; stroke-linejoin: round !important; stroke-linecap: round !important;"
         " opacity: 1 !important; fill-opacity: 1 !important; stroke-opacity: 1 !important;"
         " filter: none !important; }";
}

const char* const kFillOnly = "* { stroke: none !important; }";
const char* const kStrokeOnly = "* { fill: none !important; }";

// Part indices (colouring order) listed in drawing order, bottom first.
std::vector<size_t> PaintOrder(const std::vector<SvgPart>& parts) {
  std::vector<size_t> paintOrder(parts.size());
  for (size_t part = 0; part < parts.size(); ++part) paintOrder[parts[part].paintIndex] = part;
  return paintOrder;
}

// The part seen at each texel: the topmost part (in drawing order) whose fill covers at least half
// of it. `fills` are in colouring order, as are the part numbers written.
std::vector<uint8_t> VisibleOwners(const std::vector<SvgPart>& parts, const std::vector<RgbaImage>& fills) {
  std::vector<uint8_t> owners(fills.front().Texels().size(), 0);
  for (size_t part : PaintOrder(parts)) {
    const std::vector<Rgba8>& texels = fills[part].Texels();
    for (size_t i = 0; i < owners.size(); ++i) {
      if (texels[i].a >= 128) owners[i] = static_cast<uint8_t>(part + 1);
    }
  }
  return owners;
}

RgbaImage OwnedBy(const std::vector<uint8_t>& owners, int size, uint8_t part) {
  RgbaImage mask(size, size);
  for (size_t i = 0; i < owners.size(); ++i) {
    if (part == 0 ? owners[i] != 0 : owners[i] == part) mask.Texels()[i] = kWhite;
  }
  return mask;
}

// Lays `lines` over the outline layer; texels the new lines dominate take `partOf(texel)`.
template <typename PartOf>
void AddLines(RgbaImage& outline, const RgbaImage& lines, PartOf partOf) {
  for (size_t i = 0; i < lines.Texels().size(); ++i) {
    const int top = lines.Texels()[i].a;
    if (top == 0) continue;
    Rgba8& t = outline.Texels()[i];
    if (top >= 128 || t.a == 0) t.r = t.g = t.b = partOf(i);
    t.a = static_cast<uint8_t>(top + t.a * (255 - top) / 255);
  }
}

// Carries part numbers a few texels into the transparent surroundings of the lines, so that a
// filtered lookup at a line's soft edge still reads that line's part.
void SpreadPartNumbers(RgbaImage& outline) {
  const int size = outline.Width();
  std::vector<bool> known(outline.Texels().size());
  for (size_t i = 0; i < known.size(); ++i) known[i] = outline.Texels()[i].a > 0;
  for (int pass = 0; pass < 3; ++pass) {
    std::vector<bool> next = known;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (known[x + y * size]) continue;
        const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& n : neighbours) {
          if (n[0] < 0 || n[1] < 0 || n[0] >= size || n[1] >= size || !known[n[0] + n[1] * size]) continue;
          Rgba8& t = outline.At(x, y);
          t.r = t.g = t.b = outline.At(n[0], n[1]).r;
          next[x + y * size] = true;
          break;
        }
      }
    }
    known = std::move(next);
  }
}

// Each part's strokes where no part drawn above it hides them, in drawing order (bottom first).
std::vector<std::pair<size_t, RgbaImage>> VisibleStrokes(const SvgDrawing& drawing,
                                                         const std::vector<RgbaImage>& fills, int size) {
  std::vector<size_t> order = PaintOrder(drawing.Parts());
  std::vector<std::pair<size_t, RgbaImage>> strokes;
  std::vector<uint8_t> hidden(static_cast<size_t>(size) * size, 0);
  for (auto part = order.rbegin(); part != order.rend(); ++part) {
    RgbaImage lines = drawing.Render(size, kStrokeOnly, drawing.Parts()[*part].id);
    for (size_t i = 0; i < hidden.size(); ++i) {
      Rgba8& t = lines.Texels()[i];
      t.a = static_cast<uint8_t>(t.a * (255 - hidden[i]) / 255);
      hidden[i] = std::max(hidden[i], fills[*part].Texels()[i].a);
    }
    strokes.insert(strokes.begin(), {*part, std::move(lines)});
  }
  return strokes;
}

RgbaImage OutlineLayer(const SvgDrawing& drawing, const RgbaImage& drawn, const std::vector<RgbaImage>& fills,
                       const std::vector<uint8_t>& owners, int size) {
  RgbaImage outline(size, size);
  const RgbaImage ring = drawing.Render(size, GrownSilhouette(kOutlineOutside, StickerLayers::kInk));
  for (size_t i = 0; i < ring.Texels().size(); ++i) {
    outline.Texels()[i].a = static_cast<uint8_t>(ring.Texels()[i].a * (255 - drawn.Texels()[i].a) / 255);
  }
  for (const auto& [part, strokes] : VisibleStrokes(drawing, fills, size)) {
    AddLines(outline, strokes, [part = part](size_t) { return static_cast<uint8_t>(part + 1); });
  }
  if (drawing.HasElement("lines")) {
    AddLines(outline, drawing.Render(size, "", "lines"), [&owners](size_t i) { return owners[i]; });
  }
  SpreadPartNumbers(outline);
  return outline;
}

// The box around the opaque texels of `picture`; false when it has none.
bool OpaqueBox(const RgbaImage& picture, int& x0, int& y0, int& x1, int& y1) {
  x0 = picture.Width(), y0 = picture.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      if (picture.At(x, y).a == 0) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  return x1 >= 0;
}

// Coverage (0 to 1) of the texel centred at (x, y) by the rounded rectangle from (x0, y0) to (x1, y1).
float RoundedBoxCoverage(float x, float y, float x0, float y0, float x1, float y1, float radius) {
  const float cx = std::clamp(x, x0 + radius, x1 - radius), cy = std::clamp(y, y0 + radius, y1 - radius);
  const float inside = radius - std::hypot(x - cx, y - cy);  // texels inside the edge
  return std::clamp(inside + 0.5f, 0.0f, 1.0f);
}

// The printed backing paper: a sheet with round corners a margin beyond the border, off-white with
// a faint grid and a darker rim, the sticker's cut line printed where it lay, and a soft shadow.
template <typename Grown>
RgbaImage Paper(const Grown& grown, int size) {
  const float unit = static_cast<float>(size) / 1024.0f;
  int x0, y0, x1, y1;
  const RgbaImage silhouette = grown(kOutlineOutside + kBorder + kPaperMargin, kWhite, size);
  if (!OpaqueBox(silhouette, x0, y0, x1, y1)) return RgbaImage(size, size);
  const float radius = kPaperCorner * unit, rim = std::max(1.0f, 3.0f * unit);
  const int cell = std::max(4, size / 16), line = std::max(1, size / 256);
  RgbaImage sheet(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float cover = RoundedBoxCoverage(px, py, x0, y0, x1 + 1.0f, y1 + 1.0f, radius);
      if (cover <= 0) continue;
      const bool inRim =
          RoundedBoxCoverage(px, py, x0 + rim, y0 + rim, x1 + 1 - rim, y1 + 1 - rim, radius) < 1;
      const bool onGrid = (x - x0) % cell < line || (y - y0) % cell < line;
      const Rgba8 c = inRim ? kPaperRim : onGrid ? kPaperGrid : kPaperColor;
      sheet.At(x, y) = {c.r, c.g, c.b, static_cast<uint8_t>(cover * 255)};
    }
  }
  // The cut line: a thin ring along the border's edge, faint, under the sticker until it is peeled.
  RgbaImage cut = grown(kOutlineOutside + kBorder + kCutLine, kPaperCut, size);
  const RgbaImage inner = grown(kOutlineOutside + kBorder - kCutLine, kPaperCut, size);
  for (size_t i = 0; i < cut.Texels().size(); ++i)
    cut.Texels()[i].a = static_cast<uint8_t>(cut.Texels()[i].a * (255 - inner.Texels()[i].a) / 255);
  sheet.Over(cut);
  RgbaImage shadow = sheet.Tinted({0, 0, 0, 255});
  for (Rgba8& t : shadow.Texels()) t.a = static_cast<uint8_t>(t.a * 60 / 255);
  shadow = shadow.Shifted(std::max(1, size / 256), std::max(1, size / 120)).Blurred(std::max(1, size / 128));
  shadow.Over(sheet);
  return shadow;
}

void CheckParts(StickerLayers& layers, const std::string& name, const std::vector<std::string>& partIds) {
  std::vector<size_t> counts(partIds.size() + 1, 0);
  for (uint8_t owner : layers.owners) ++counts[owner];
  const size_t silhouette = layers.owners.size() - counts[0];
  for (size_t part = 0; part < partIds.size(); ++part) {
    const std::string who = name + ": part " + std::to_string(part + 1) + " '" + partIds[part] + "'";
    if (counts[part + 1] == 0) {
      layers.problems.push_back(who + " owns no texel: it is hidden under later parts or empty");
    } else if (counts[part + 1] < StickerLayers::kMinPartShare * silhouette) {
      layers.warnings.push_back(who + " covers under 1 % of the sticker: hard to paint with a finger");
    }
  }
  if (partIds.size() > 255) layers.problems.push_back(name + ": more than 255 parts");
}

// The silhouette of a picture's parts grown by a distance field: solid within `grow` units, with a
// texel-wide soft edge like the drawn one. Other sizes than the field's are shrunk from it.
RgbaImage GrownFromField(const DistanceField& field, float grow, Rgba8 color, int size) {
  const int n = field.Size();
  RgbaImage out(n, n);
  const float reach = grow * static_cast<float>(n) / 1024.0f + 0.5f;
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float coverage = std::clamp(reach - field.At(x, y), 0.0f, 1.0f);
      if (coverage > 0)
        out.At(x, y) = {color.r, color.g, color.b, static_cast<uint8_t>(coverage * 255 + 0.5f)};
    }
  }
  return size < n ? out.Downscaled(n / size) : out;
}

// A picture's parts as drawn: each in the picture's own texels or its palette colour, its lines in ink.
RgbaImage DrawnParts(const PictureRegions& regions) {
  RgbaImage drawn(regions.size, regions.size);
  for (size_t i = 0; i < regions.owners.size(); ++i) {
    const int part = regions.owners[i];
    if (part == 0) continue;
    const Rgba8 own = regions.picture.Texels()[i];
    Rgba8 base = regions.ownColors[part - 1] ? Rgba8{own.r, own.g, own.b, 255} : regions.partColors[part - 1];
    const int ink = regions.lines[i];
    auto mix = [ink](uint8_t from, uint8_t to) {
      return static_cast<uint8_t>((from * (255 - ink) + to * ink) / 255);
    };
    drawn.Texels()[i] = {mix(base.r, StickerLayers::kInk.r), mix(base.g, StickerLayers::kInk.g),
                         mix(base.b, StickerLayers::kInk.b), 255};
  }
  return drawn;
}

}  // namespace

StickerLayers StickerLayers::Bake(const SvgDrawing& drawing, int size) {
  StickerLayers layers;
  std::vector<RgbaImage> fills;
  std::vector<std::string> partIds;
  for (const SvgPart& part : drawing.Parts()) {
    fills.push_back(drawing.Render(size, kFillOnly, part.id));
    layers.partColors.push_back(part.color);
    partIds.push_back(part.id);
  }
  layers.owners = VisibleOwners(drawing.Parts(), fills);
  for (size_t part = 0; part < fills.size(); ++part) {
    layers.masks.push_back(OwnedBy(layers.owners, size, static_cast<uint8_t>(part + 1)));
  }
  layers.fill = OwnedBy(layers.owners, size, 0);
  const RgbaImage drawn = drawing.Render(size);
  layers.outline = OutlineLayer(drawing, drawn, fills, layers.owners, size);
  const Grown grown = [&drawing](float grow, Rgba8 color, int at) {
    return drawing.Render(at, GrownSilhouette(grow, color));
  };
  layers.Finish(grown, drawn, drawing.Name(), partIds, size);
  if (!drawing.RenderError().empty()) layers.problems.push_back(drawing.RenderError());
  return layers;
}

StickerLayers StickerLayers::FromRegions(const PictureRegions& regions, const std::string& name) {
  StickerLayers layers;
  const int size = regions.size;
  layers.owners = regions.owners;
  layers.partColors = regions.partColors;
  std::vector<std::string> partIds;
  for (int part = 1; part <= regions.PartsCount(); ++part) {
    layers.masks.push_back(OwnedBy(layers.owners, size, static_cast<uint8_t>(part)));
    partIds.push_back("part-" + std::to_string(part));
  }
  layers.fill = OwnedBy(layers.owners, size, 0);
  std::vector<uint8_t> inside(layers.owners.size());
  for (size_t i = 0; i < inside.size(); ++i) inside[i] = layers.owners[i] != 0;
  const DistanceField field(inside, size);
  const Grown grown = [&field](float grow, Rgba8 color, int at) {
    return GrownFromField(field, grow, color, at);
  };
  const RgbaImage drawn = DrawnParts(regions);
  layers.outline = RgbaImage(size, size);
  const RgbaImage ring = grown(kOutlineOutside, kInk, size);
  for (size_t i = 0; i < ring.Texels().size(); ++i) {
    layers.outline.Texels()[i].a =
        static_cast<uint8_t>(ring.Texels()[i].a * (255 - drawn.Texels()[i].a) / 255);
  }
  RgbaImage lines(size, size);
  for (size_t i = 0; i < inside.size(); ++i) {
    if (inside[i]) lines.Texels()[i].a = regions.lines[i];
  }
  AddLines(layers.outline, lines, [&layers](size_t i) { return layers.owners[i]; });
  SpreadPartNumbers(layers.outline);
  layers.Finish(grown, drawn, name, partIds, size);
  return layers;
}

void StickerLayers::Finish(const Grown& grown, const RgbaImage& drawn, const std::string& name,
                           const std::vector<std::string>& partIds, int size) {
  blank = grown(kOutlineOutside + kBorder + kBorderEdge, kBorderEdgeGrey, size);
  blank.Over(grown(kOutlineOutside + kBorder, kWhite, size));
  artwork = blank;
  artwork.Over(grown(kOutlineOutside, kInk, size));
  artwork.Over(drawn);
  paper = Paper(grown, size / 2);
  wallArtwork = artwork.Downscaled(std::max(1, size / kWallArtworkSize));
  const int iconFactor = std::max(1, size / kIconSize);
  iconColored = artwork.Downscaled(iconFactor);
  RgbaImage lines = blank;
  lines.Over(outline.Tinted(kInk));
  iconLines = lines.Downscaled(iconFactor);
  CheckParts(*this, name, partIds);
}
