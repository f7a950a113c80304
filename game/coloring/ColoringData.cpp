/*
 * Bakes one mask texture per part into a single owner byte per texel, and derives from it the
 * texel counts, a table of distinct colours and a bounding box per part. Data enters either
 * through ExtractData, which validates the authored masks first, or through SetBaked, which takes
 * a finished mask; both end by rebuilding the colour table and the boxes. The queries then work
 * from these tables, with PartPieces flood-filling inside a part's box. Parts are numbered from 1
 * in the mask, where 0 means unowned, while the per-part vectors are indexed from 0.
 */
#include "game/coloring/ColoringData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace {

// Rounds to the nearest byte with halves going to the even byte (0.5 / 255 steps land on ties).
uint8_t ToByteHalfEven(float channel) {
  // The clamp keeps the product within 0 to 255, so the cast cannot overflow a byte. With the
  // default rounding mode a channel of 0.5 gives 127.5 and becomes 128.
  return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Engine::Color32 ToColor32(const Engine::Color& color) {
  return {ToByteHalfEven(color.r), ToByteHalfEven(color.g), ToByteHalfEven(color.b), ToByteHalfEven(color.a)};
}

std::string SizeText(const Engine::Texture& texture) {
  return std::to_string(texture.width()) + "×" + std::to_string(texture.height());
}

}  // namespace

Engine::Color ColoringData::GetPartColor(int partIndex) const {
  if (partIndex < 0 || partIndex >= static_cast<int>(partsColorIndex.size())) {
    Engine::Log::Error("ColoringData: no part " + std::to_string(partIndex) + " (it has " +
                       std::to_string(partsColorIndex.size()) + " part colours): re-bake the sticker");
    return Engine::kWhite;
  }
  // Goes through the byte table, so the result is the authored colour after rounding to bytes, not
  // the exact float value passed to AddPartColor.
  return Engine::Color(uniqueColors[partsColorIndex[partIndex]]);
}

// Returns the first reason why the masks and colours cannot be baked, or an empty string when they
// can. The order matters: later tests rely on there being at least one mask.
std::string ColoringData::Refusal() const {
  if (maskParts.empty()) return "there is no mask part: add one mask texture per part with AddMaskPart";
  if (maskParts.size() > kMaxParts) {
    return std::to_string(maskParts.size()) + " mask parts, but one byte per texel holds at most " +
           std::to_string(kMaxParts) + " parts";
  }
  for (size_t i = 0; i < maskParts.size(); ++i) {
    // Entry 0 passes this test in the first round before front() is dereferenced below, so the
    // size comparison never meets a null texture.
    if (!maskParts[i]) return "mask part " + std::to_string(i + 1) + " is none: assign its texture";
    const Engine::Texture& first = *maskParts.front();
    if (maskParts[i]->width() != first.width() || maskParts[i]->height() != first.height()) {
      return "mask part " + std::to_string(i + 1) + " is " + SizeText(*maskParts[i]) +
             " but mask part 1 is " + SizeText(first) + ": every mask must have the sticker's texture size";
    }
  }
  if (partColors.size() != maskParts.size()) {
    return std::to_string(partColors.size()) + " part colours for " + std::to_string(maskParts.size()) +
           " mask parts: give each part one colour with AddPartColor";
  }
  return {};
}

bool ColoringData::ExtractData() {
  // All checks come before the first write, which is what keeps the asset unchanged on refusal.
  if (const std::string refusal = Refusal(); !refusal.empty()) {
    Engine::Log::Error("ColoringData: cannot extract the data, " + refusal + ". Nothing was changed.");
    return false;
  }
  maskWidth = maskParts.front()->width();
  maskHeight = maskParts.front()->height();
  MaskData.assign(static_cast<size_t>(maskWidth) * maskHeight, 0);
  MaskPartPixels.assign(maskParts.size(), 0);
  for (size_t i = 0; i < maskParts.size(); ++i) {
    const Engine::Color32* texels = maskParts[i]->pixels().data();
    // Fits a byte because Refusal limits the masks to kMaxParts.
    const uint8_t part = static_cast<uint8_t>(i + 1);
    int32_t owned = 0;
    for (size_t j = 0; j < MaskData.size(); ++j) {
      // A texel still at 0 is free, so the earliest mask wins. If masks 2 and 5 both cover a
      // texel, it becomes 2 and counts for part 2 alone; the totals therefore never count a texel
      // twice.
      const bool take = MaskData[j] == 0 && texels[j].a != 0;
      MaskData[j] = take ? part : MaskData[j];
      owned += take;
    }
    MaskPartPixels[i] = owned;
  }
  // Needs to follow the loop: the boxes are built from the finished mask and sized by
  // MaskPartPixels.
  BuildColorTable();
  BuildPartBoxes();
  fullTexture.reset();
  // Another bake needs its masks added again. The part colours stay, so clear them before adding a
  // new set or the counts will differ.
  maskParts.clear();
  Engine::Log::Message("Data successfully extraded. (" + std::to_string(MaskData.size()) +
                       " pixels). And cleared the \"Mask Parts\" list.");
  return true;
}

void ColoringData::BuildColorTable() {
  uniqueColors.clear();
  partsColorIndex.assign(partColors.size(), 0);
  for (size_t i = 0; i < partColors.size(); ++i) {
    // Compared after rounding, so colours that differ by less than a byte step can share an entry.
    // Colours A, B, A give the table A, B and the indices 0, 1, 0.
    const Engine::Color32 color = ToColor32(partColors[i]);
    auto found = std::find(uniqueColors.begin(), uniqueColors.end(), color);
    // Takes the iterator returned by insert, because growing the vector may invalidate the old
    // one.
    if (found == uniqueColors.end()) found = uniqueColors.insert(uniqueColors.end(), color);
    partsColorIndex[i] = static_cast<int32_t>(found - uniqueColors.begin());
  }
}

void ColoringData::BuildPartBoxes() {
  // The minimums start past the far edge and the maximums at -1, so a part's first texel sets all
  // four, and a maximum still at -1 marks a part without texels.
  std::vector<int> x0(MaskPartPixels.size(), maskWidth), y0(MaskPartPixels.size(), maskHeight);
  std::vector<int> x1(MaskPartPixels.size(), -1), y1(MaskPartPixels.size(), -1);
  for (int y = 0; y < maskHeight; ++y) {
    const uint8_t* row = MaskData.data() + static_cast<size_t>(y) * maskWidth;
    for (int x = 0; x < maskWidth; ++x) {
      const size_t part = row[x];
      // Skips unowned texels and numbers above the part count, which would index past the vectors.
      if (part == 0 || part > x0.size()) continue;
      x0[part - 1] = std::min(x0[part - 1], x), x1[part - 1] = std::max(x1[part - 1], x);
      y0[part - 1] = std::min(y0[part - 1], y), y1[part - 1] = std::max(y1[part - 1], y);
    }
  }
  partBoxes.assign(MaskPartPixels.size(), {});
  for (size_t part = 0; part < partBoxes.size(); ++part) {
    // The maximums are inclusive, hence the + 1: texels from x = 3 to x = 7 make a width of 5.
    if (x1[part] >= 0)
      partBoxes[part] = {x0[part], y0[part], x1[part] - x0[part] + 1, y1[part] - y0[part] + 1};
  }
}

Engine::RectInt ColoringData::PartBox(int partNumber) const {
  if (partNumber < 1 || partNumber > static_cast<int>(partBoxes.size())) return {};
  return partBoxes[static_cast<size_t>(partNumber - 1)];
}

namespace {

// The texels of one part inside its box, and which of them a walk has reached.
struct PieceWalk {
  // Held by reference, so the mask must outlive the walk and stay unchanged during it.
  const std::vector<uint8_t>& mask;
  int maskWidth;
  Engine::RectInt box;
  int part;
  std::vector<uint8_t> seen;

  bool Owned(int x, int y) const {
    // The box test comes first and keeps the mask index in range for neighbours that step over the
    // edge.
    return box.Contains(x, y) && mask[static_cast<size_t>(x) + static_cast<size_t>(y) * maskWidth] == part;
  }
  // Marks the texel reached; false when it was already or is not the part's.
  bool Reach(int x, int y) {
    if (!Owned(x, y)) return false;
    // Indexed from the box's corner, since the marks cover the box and not the whole texture.
    uint8_t& mark = seen[static_cast<size_t>(x - box.x) + static_cast<size_t>(y - box.y) * box.width];
    if (mark) return false;
    mark = 1;
    return true;
  }
  // The piece joined to (x, y), reached already: its texel count and box.
  std::pair<int, Engine::RectInt> Piece(int x, int y) {
    std::pair<int, Engine::RectInt> piece{0, {x, y, 1, 1}};
    // An explicit stack instead of recursion, so a large piece does not deepen the call stack.
    std::vector<std::pair<int, int>> stack{{x, y}};
    while (!stack.empty()) {
      const auto [px, py] = stack.back();
      stack.pop_back();
      ++piece.first;
      piece.second = Engine::RectInt::Union(piece.second, {px, py, 1, 1});
      for (const auto& [nx, ny] :
           {std::pair{px - 1, py}, std::pair{px + 1, py}, std::pair{px, py - 1}, std::pair{px, py + 1}}) {
        // Marked when pushed, not when popped, so a texel enters the stack once and is counted
        // once. Texels touching just at a corner end up in separate pieces.
        if (Reach(nx, ny)) stack.emplace_back(nx, ny);
      }
    }
    return piece;
  }
};

}  // namespace

std::vector<Engine::RectInt> ColoringData::PartPieces(int partNumber, size_t most) const {
  const Engine::RectInt box = PartBox(partNumber);
  if (box.empty()) return {};
  PieceWalk walk{MaskData, maskWidth, box, partNumber,
                 std::vector<uint8_t>(static_cast<size_t>(box.width) * box.height, 0)};
  std::vector<std::pair<int, Engine::RectInt>> pieces;  // texels, box
  for (int y = box.y; y < box.yMax(); ++y) {
    for (int x = box.x; x < box.xMax(); ++x) {
      // The marks persist across the scan, so a texel that is reached here belongs to a piece not
      // walked before.
      if (walk.Reach(x, y)) pieces.push_back(walk.Piece(x, y));
    }
  }
  // Sorted by texel count, not box area; equal pieces keep the scan order, bottom row first. The
  // cut to `most` comes afterwards, so it shortens the result but not the walk.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Engine::RectInt> boxes;
  for (size_t i = 0; i < pieces.size() && i < most; ++i) boxes.push_back(pieces[i].second);
  return boxes;
}

void ColoringData::ClearData() {
  MaskData.clear();
  MaskPartPixels.clear();
  partBoxes.clear();
  partsColorIndex.clear();
  uniqueColors.clear();
  maskWidth = 0;
  maskHeight = 0;
  Engine::Log::Message("Data successfully cleared.");
}

void ColoringData::SetBaked(int width, int height, std::vector<uint8_t> mask, std::vector<int32_t> partPixels,
                            std::vector<Engine::Color> colors) {
  maskWidth = width;
  maskHeight = height;
  MaskData = std::move(mask);
  MaskPartPixels = std::move(partPixels);
  partColors = std::move(colors);
  // The colour table and boxes are not passed in but derived, so the members they read must be set
  // before these two calls.
  BuildColorTable();
  BuildPartBoxes();
}
