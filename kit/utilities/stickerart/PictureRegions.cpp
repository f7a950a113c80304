/*
 * Splits a picture into numbered parts to colour. PictureRegions::Find fits the source onto a
 * square, then a Segmenter works on it in a fixed order: dark lines are found and closed, the rest
 * is flood-filled into areas of like colour, pale areas at the edge are dropped, strips are
 * marked, line texels go to nearby areas, and small or surplus areas are merged. The steps share
 * one label per texel, either an index into the list of areas or a negative mark, so each step
 * relies on those before it.
 */
#include "kit/utilities/stickerart/PictureRegions.h"

#include "kit/utilities/stickerart/StickerLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

// During the flood fill this mark also means not visited yet.
constexpr int kOutside = -1;       // transparent, or the picture's pale background
constexpr int kUnlabelled = -2;    // a line texel no part has reached yet
constexpr int kJoinDistance = 40;  // neighbours closer than this in colour (sum of |Δ|) are one area
constexpr int kPaleChroma = 24;    // a part paler and greyer than this is uncoloured line art
constexpr int kPaleLevel = 200;
constexpr float kMinPartShare = StickerLayers::kMinPartShare;

// The art direction's palette without its cloud and ink, for parts of line art.
constexpr Rgba8 kPalette[] = {{0xFF, 0x7B, 0x6B, 255}, {0x4D, 0xAB, 0xF7, 255}, {0xFF, 0xD4, 0x3B, 255},
                              {0x69, 0xDB, 0x7C, 255}, {0xDA, 0x77, 0xF2, 255}, {0xFF, 0xA9, 0x4D, 255},
                              {0x38, 0xD9, 0xA9, 255}, {0xF7, 0x83, 0xAC, 255}, {0x74, 0x8F, 0xFC, 255},
                              {0xA4, 0x75, 0x51, 255}};

int Luminance(Rgba8 c) {
  return (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
}
int Chroma(Rgba8 c) {
  return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}
bool Opaque(Rgba8 c) {
  return c.a >= 128;
}

// The source scaled to fit `inner` texels, centred on a size×size square; a box filter when it
// shrinks, the nearest texel when it grows (a drawing's lines stay crisp).
RgbaImage Fitted(const RgbaImage& source, int size, int inner) {
  RgbaImage out(size, size);
  // Source texels per target texel, set by the longer side: 1800×900 into 900 gives scale 2 and a
  // 900×450 picture, placed at (62, 287) on a 1024 square.
  const float scale = static_cast<float>(std::max(source.Width(), source.Height())) / inner;
  const int w = std::max(1, static_cast<int>(source.Width() / scale));
  const int h = std::max(1, static_cast<int>(source.Height() / scale));
  const int x0 = (size - w) / 2, y0 = (size - h) / 2;
  for (int y = 0; y < h; ++y) {
    // At least one source row is read: when the picture grows, scale is below 1 and the range
    // would often be empty. That single texel is the nearest-texel case.
    const int sy0 = static_cast<int>(y * scale), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * scale));
    for (int x = 0; x < w; ++x) {
      const int sx0 = static_cast<int>(x * scale), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * scale));
      std::array<float, 4> sum{};
      for (int sy = sy0; sy < std::min(sy1, source.Height()); ++sy) {
        for (int sx = sx0; sx < std::min(sx1, source.Width()); ++sx) {
          const Rgba8 t = source.At(sx, sy);
          const float a = t.a / 255.0f;
          // Colours are weighted by alpha, so that the hidden colour of transparent texels does
          // not bleed into edges. A red of 200 beside a clear texel stays 200, while the alpha
          // averages to 128.
          sum[0] += t.r * a, sum[1] += t.g * a, sum[2] += t.b * a, sum[3] += t.a;
        }
      }
      const float alpha = sum[3] / 255.0f;
      auto channel = [alpha](float v) {
        return static_cast<uint8_t>(alpha > 0 ? std::min(255.0f, v / alpha + 0.5f) : 0);
      };
      // Counts only the source texels inside the picture, as the loops above do, so the last row
      // and column do not fade.
      const float count =
          static_cast<float>((std::min(sy1, source.Height()) - sy0) * (std::min(sx1, source.Width()) - sx0));
      out.At(x0 + x, y0 + y) = {channel(sum[0]), channel(sum[1]), channel(sum[2]),
                                static_cast<uint8_t>(sum[3] / count + 0.5f)};
    }
  }
  return out;
}

// A square max (grow) or min (shrink) filter of the given radius, separable.
std::vector<uint8_t> Morph(const std::vector<uint8_t>& in, int size, int radius, bool grow) {
  std::vector<uint8_t> pass(in.size()), out(in.size());
  // `step` is the distance between texels on one line and `along` the distance between lines;
  // swapping them turns the row pass into the column pass. The window is cut at the borders, so
  // nothing outside the square affects the result.
  auto run = [&](const std::vector<uint8_t>& from, std::vector<uint8_t>& to, int step, int along) {
    for (int line = 0; line < size; ++line) {
      for (int i = 0; i < size; ++i) {
        uint8_t v = grow ? 0 : 1;
        for (int k = std::max(0, i - radius); k <= std::min(size - 1, i + radius); ++k) {
          const uint8_t t = from[static_cast<size_t>(line) * along + static_cast<size_t>(k) * step];
          v = grow ? std::max(v, t) : std::min(v, t);
        }
        to[static_cast<size_t>(line) * along + static_cast<size_t>(i) * step] = v;
      }
    }
  };
  run(in, pass, 1, size);
  run(pass, out, size, 1);
  return out;
}

// One region of like colour. Its index in the list is its label and never changes; a count of 0
// marks an area that was dropped or merged away.
struct Area {
  size_t count = 0;    // texels, lines given to it included
  size_t colored = 0;  // texels its colour is the mean of
  bool thin = false;   // a strip (a line's soft edge, a hairline of colour): merged whatever its size
  std::array<double, 3> colorSum{};
  // Also set beside a texel that is not opaque, so paper with transparency around it counts as
  // being at the edge.
  bool touchesFrame = false;
};

class Segmenter {
 public:
  // Reads the size and the fitted picture from `regions`, so both must be set before.
  Segmenter(PictureRegions& regions)
      : r(regions), n(regions.size), labels(static_cast<size_t>(n) * n, kOutside) {}

  void FindLines() {
    std::vector<uint8_t> dark(labels.size());
    r.lines.assign(labels.size(), 0);
    for (size_t i = 0; i < labels.size(); ++i) {
      const Rgba8 t = r.picture.Texels()[i];
      dark[i] = Opaque(t) && Luminance(t) < PictureRegions::kLineLevel;
      // A soft line strength: full at 50 or more below kLineLevel, 127 at the level itself, 0 from
      // 50 above it. It is kept apart from the hard mask that divides the areas.
      const int level = std::clamp((PictureRegions::kLineLevel + 50 - Luminance(t)) * 255 / 100, 0, 255);
      r.lines[i] = static_cast<uint8_t>(level * t.a / 255);
    }
    // Growing and then shrinking closes small gaps in an outline, through which the fill would
    // leak, without thickening the line. At n = 1024 the radius is 2, which bridges gaps of up to
    // 4 texels.
    const int radius = std::max(1, n / 512);
    closedLines = Morph(Morph(dark, n, radius, true), n, radius, false);
  }

  void FloodFill() {
    // An explicit stack, since an area can cover the whole square and recursion could go that
    // deep.
    std::vector<size_t> stack;
    for (size_t start = 0; start < labels.size(); ++start) {
      if (labels[start] != kOutside || !Fillable(start)) continue;
      const int label = static_cast<int>(areas.size());
      areas.emplace_back();
      labels[start] = label;
      stack.push_back(start);
      while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        Count(areas.back(), i);
        // Each texel is compared with the neighbour it was reached from, not with the start, so a
        // smooth gradient stays one area. The label is set on pushing, so no texel is counted
        // twice.
        ForNeighbours(i, [&](size_t j) {
          if (labels[j] != kOutside || !Fillable(j) || !Close(i, j)) return;
          labels[j] = label;
          stack.push_back(j);
        });
      }
    }
  }

  // The pale areas at the picture's edge are the paper it was drawn on, not a part.
  void DropBackground() {
    std::vector<bool> background(areas.size());
    for (size_t a = 0; a < areas.size(); ++a) {
      const Rgba8 mean = Mean(areas[a]);
      background[a] = areas[a].touchesFrame && Chroma(mean) < kPaleChroma && Luminance(mean) > kPaleLevel;
    }
    // Line texels get their own mark only now, because the flood fill took kOutside to mean
    // unvisited.
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] >= 0 && background[labels[i]])
        labels[i] = kOutside;
      else if (labels[i] == kOutside && closedLines[i])
        labels[i] = kUnlabelled;
    }
    // The entries stay in the list, as removing them would shift the labels of the others.
    for (size_t a = 0; a < areas.size(); ++a) {
      if (background[a]) areas[a].count = 0;
    }
  }

  // Areas that are mostly edge (fewer than a quarter of their texels inside) are strips: a line's soft
  // edge or a hairline of colour.
  void MarkThin() {
    std::vector<size_t> inner(areas.size(), 0);
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] < 0) continue;
      // A texel is inside when all its neighbours share its label. A 10×10 square has 64 inside of
      // 100 and is solid; a strip two texels wide has none and is thin.
      bool within = true;
      ForNeighbours(i, [&](size_t j) { within &= labels[j] == labels[i]; });
      inner[labels[i]] += within;
    }
    for (size_t a = 0; a < areas.size(); ++a) {
      areas[a].thin = inner[a] * 4 < areas[a].count;
      // Dropped areas are not thin by the test above, hence the check of count.
      anySolid |= areas[a].count > 0 && !areas[a].thin;
    }
  }

  // Every line texel joins the nearest solid area it touches, as a drawn part's fill runs under its
  // stroke; lines that touch no area are not part of the sticker.
  void GiveLinesToAreas() {
    // All solid areas spread at once, one texel per round, so a line between two of them is split
    // about midway. Thin areas start only when there is no solid one; otherwise they would take
    // the ink.
    std::vector<size_t> frontier, next;
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] >= 0 && areas[labels[i]].count > 0 && (!areas[labels[i]].thin || !anySolid))
        frontier.push_back(i);
    }
    while (!frontier.empty()) {
      next.clear();
      for (size_t i : frontier) {
        ForNeighbours(i, [&](size_t j) {
          if (labels[j] != kUnlabelled) return;
          labels[j] = labels[i];
          // Only count grows, not colored or colorSum, so the dark ink does not alter the area's
          // mean colour.
          ++areas[labels[i]].count;
          next.push_back(j);
        });
      }
      std::swap(frontier, next);
    }
    for (int& label : labels) {
      if (label == kUnlabelled) label = kOutside;
    }
  }

  void Merge() {
    size_t silhouette = 0;
    for (const Area& a : areas) silhouette += a.count;
    const size_t minCount = static_cast<size_t>(std::ceil(kMinPartShare * silhouette));
    // Taken after the lines were given away: before that, outlined areas had ink between them and
    // shared no border.
    std::vector<std::unordered_map<int, size_t>> borders = Borders();
    parent.resize(areas.size());
    // Thin areas go first, then the smallest.
    auto key = [this](int a) { return std::pair<size_t, int>{areas[a].thin ? 0 : areas[a].count, a}; };
    // Ordered by size, with the area's index to tell equal sizes apart; begin() is the next to
    // merge and rbegin() the largest.
    std::set<std::pair<size_t, int>> bySize;
    for (size_t a = 0; a < areas.size(); ++a) {
      parent[a] = static_cast<int>(a);
      if (areas[a].count > 0) bySize.insert(key(static_cast<int>(a)));
    }
    while (bySize.size() > 1) {
      const auto [count, smallest] = *bySize.begin();
      // Merging goes on while the smallest is too small or there are too many parts. The last area
      // left is kept whatever its size.
      if (count >= minCount && bySize.size() <= PictureRegions::kMaxParts) break;
      const int into = Neighbour(borders, smallest, *bySize.rbegin());
      // Both entries must leave before Join changes the counts their keys are made from. Merging
      // 40 texels into a solid area of 500 takes out both keys and puts back one of 540.
      bySize.erase(bySize.begin());
      bySize.erase(key(into));
      Join(borders, smallest, into);
      bySize.insert(key(into));
    }
    for (const auto& [count, area] : bySize) kept.push_back(area);
  }

  void WriteParts() {
    // Largest first, ties by index, so the same picture gives the same part numbers.
    std::sort(kept.begin(), kept.end(), [this](int a, int b) {
      return areas[a].count != areas[b].count ? areas[a].count > areas[b].count : a < b;
    });
    // Part numbers start at 1, leaving 0 for texels of no part. They are stored in a byte, so
    // kMaxParts must not exceed 255.
    std::vector<uint8_t> partOf(areas.size(), 0);
    for (size_t p = 0; p < kept.size(); ++p) {
      partOf[kept[p]] = static_cast<uint8_t>(p + 1);
      const Rgba8 mean = Mean(areas[kept[p]]);
      // A mean of (240, 240, 235) has chroma 5 and luminance 239, so it is pale and gets a palette
      // colour, which repeat when the parts outnumber them.
      const bool pale = Chroma(mean) < kPaleChroma && Luminance(mean) > kPaleLevel;
      r.ownColors.push_back(!pale);
      r.partColors.push_back(pale ? kPalette[p % std::size(kPalette)] : Rgba8{mean.r, mean.g, mean.b, 255});
    }
    r.owners.assign(labels.size(), 0);
    for (size_t i = 0; i < labels.size(); ++i) {
      // Labels still name the areas from before merging; Find leads to the one that absorbed them.
      if (labels[i] >= 0) r.owners[i] = partOf[Find(labels[i])];
    }
  }

 private:
  bool Fillable(size_t i) const { return Opaque(r.picture.Texels()[i]) && !closedLines[i]; }
  bool Close(size_t i, size_t j) const {
    const Rgba8 a = r.picture.Texels()[i], b = r.picture.Texels()[j];
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < kJoinDistance;
  }
  void Count(Area& area, size_t i) {
    const Rgba8 t = r.picture.Texels()[i];
    ++area.count;
    ++area.colored;
    area.colorSum[0] += t.r, area.colorSum[1] += t.g, area.colorSum[2] += t.b;
    const int x = static_cast<int>(i % n), y = static_cast<int>(i / n);
    ForNeighbours(i, [&](size_t j) { area.touchesFrame |= !Opaque(r.picture.Texels()[j]); });
    area.touchesFrame |= x == 0 || y == 0 || x == n - 1 || y == n - 1;
  }
  Rgba8 Mean(const Area& area) const {
    // Guards the divisions below against an area without coloured texels.
    if (area.colored == 0) return {255, 255, 255, 255};
    const double count = static_cast<double>(area.colored);
    return {static_cast<uint8_t>(area.colorSum[0] / count), static_cast<uint8_t>(area.colorSum[1] / count),
            static_cast<uint8_t>(area.colorSum[2] / count), 255};
  }
  template <typename Visit>
  void ForNeighbours(size_t i, Visit visit) const {
    // Visits only the sides that exist, never diagonals, so areas touching at a corner stay
    // separate.
    const size_t x = i % n;
    if (x > 0) visit(i - 1);
    if (x + 1 < static_cast<size_t>(n)) visit(i + 1);
    if (i >= static_cast<size_t>(n)) visit(i - n);
    if (i + n < labels.size()) visit(i + n);
  }
  // The length of border each pair of areas shares.
  std::vector<std::unordered_map<int, size_t>> Borders() const {
    std::vector<std::unordered_map<int, size_t>> borders(areas.size());
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] < 0) continue;
      // Looking only right and down meets each pair of texels once; writing both directions keeps
      // the table symmetric, which Join relies on.
      auto touch = [&](size_t j) {
        if (labels[j] < 0 || labels[j] == labels[i]) return;
        ++borders[labels[i]][labels[j]];
        ++borders[labels[j]][labels[i]];
      };
      // At the end of a row, i + 1 would be the first texel of the next one.
      if ((i + 1) % n != 0) touch(i + 1);
      if (i + n < labels.size()) touch(i + n);
    }
    return borders;
  }
  // The neighbour sharing the longest border; an island joins the largest area.
  int Neighbour(const std::vector<std::unordered_map<int, size_t>>& borders, int area,
                std::pair<size_t, int> largest) const {
    int best = -1;
    size_t length = 0;
    for (const auto& [other, shared] : borders[area]) {
      if (shared > length) best = other, length = shared;
    }
    return best >= 0 ? best : largest.second;
  }
  // Folds `from` into `into`: its borders are added on both sides and every mention of it is
  // erased, so Neighbour cannot pick an area that is gone. `into` keeps its own thin flag.
  void Join(std::vector<std::unordered_map<int, size_t>>& borders, int from, int into) {
    for (const auto& [other, shared] : borders[from]) {
      if (other == into) continue;
      borders[into][other] += shared;
      borders[other][into] += shared;
      borders[other].erase(from);
    }
    borders[into].erase(from);
    borders[from].clear();
    parent[from] = into;
    areas[into].count += areas[from].count;
    areas[into].colored += areas[from].colored;
    for (int c = 0; c < 3; ++c) areas[into].colorSum[c] += areas[from].colorSum[c];
    areas[from].count = 0;
  }
  // Shortens the chain as it climbs, so repeated lookups stay fast. Valid only after Merge has
  // filled parent.
  int Find(int area) {
    while (parent[area] != area) area = parent[area] = parent[parent[area]];
    return area;
  }

  PictureRegions& r;
  int n;
  std::vector<int> labels;
  std::vector<uint8_t> closedLines;
  std::vector<Area> areas;
  std::vector<int> parent;
  std::vector<int> kept;
  bool anySolid = false;
};

}  // namespace

PictureRegions PictureRegions::Find(const RgbaImage& source, int size,
                                    const std::function<void(float)>& progress) {
  PictureRegions regions;
  regions.size = size;
  auto tell = [&progress](float done) {
    if (progress) progress(done);
  };
  // kPictureUnits is measured on a square of 1024 and scaled to the real size; the remainder is
  // left as a margin.
  regions.picture = Fitted(source, size, size * kPictureUnits / 1024);
  tell(0.2f);
  Segmenter segmenter(regions);
  segmenter.FindLines();
  segmenter.FloodFill();
  tell(0.5f);
  segmenter.DropBackground();
  segmenter.MarkThin();
  segmenter.GiveLinesToAreas();
  tell(0.7f);
  segmenter.Merge();
  segmenter.WriteParts();
  tell(0.8f);
  // The regions are returned either way; callers learn of a failure from `problem`.
  if (regions.PartsCount() == 0) {
    regions.problem = "nothing to colour was found: the picture is empty or all background";
  } else if (regions.PartsCount() == 1) {
    regions.problem =
        "only one region was found: draw dark closed outlines around the parts to colour, or use more than "
        "one "
        "colour";
  }
  return regions;
}
