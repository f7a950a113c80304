/*
 * Compares a sticker's baked colouring data with its artwork and fill texture and returns the
 * faults as readable messages; an empty list means none was found. Problems runs the checks from
 * coarse to fine: part count, then texels and colours per part, then texture sizes, then coverage
 * texel by texel. The helpers append to one shared list, so a single call can report several
 * faults. The prefix naming the sticker is built once and passed along.
 */
#include "game/coloring/ColoringDataCheck.h"

namespace {

std::string SizeOf(int width, int height) {
  return std::to_string(width) + "×" + std::to_string(height);
}

void CheckSizes(const std::string& who, const ColoringData& data, const Engine::Texture* artwork,
                const Engine::Texture* fill, std::vector<std::string>& problems) {
  const std::pair<const Engine::Texture*, const char*> textures[] = {{artwork, "artwork"},
                                                                     {fill, "fill texture"}};
  for (const auto& [texture, what] : textures) {
    // A missing texture is reported as a problem too, which also keeps the coverage check from
    // running without it.
    if (!texture) {
      problems.push_back(who + "has no " + what + " to check its mask against");
    } else if (texture->width() != data.MaskWidth() || texture->height() != data.MaskHeight()) {
      problems.push_back(who + "its mask is " + SizeOf(data.MaskWidth(), data.MaskHeight()) + " but its " +
                         what + " is " + SizeOf(texture->width(), texture->height()) + ": re-bake it");
    }
  }
}

void CheckParts(const std::string& who, const ColoringData& data, std::vector<std::string>& problems) {
  const std::vector<int32_t>& colorIndex = data.GetPartsUniqueColorIndecies();
  for (int part = 0; part < data.PartsCount(); ++part) {
    // The loop counts from 0 to index the vectors, while messages number parts from 1 as the mask
    // does.
    const std::string which = who + "part " + std::to_string(part + 1) + " ";
    if (data.MaskPartPixels[part] <= 0) problems.push_back(which + "owns no texel");
    // The size test comes first, so a colour list shorter than the part count is reported instead
    // of being read past its end.
    if (part >= static_cast<int>(colorIndex.size()) || colorIndex[part] < 0 ||
        colorIndex[part] >= static_cast<int>(data.GetUniqueColors().size())) {
      problems.push_back(which + "has no colour");
    }
  }
}

// Owned texels must be opaque artwork that the fill can highlight, and what the fill can highlight
// must belong to a part.
void CheckCoverage(const std::string& who, const ColoringData& data, const Engine::Texture& artwork,
                   const Engine::Texture& fill, std::vector<std::string>& problems) {
  // One slot more than there are parts, so the mask's part number is the index; slot 0 stays 0
  // because unowned texels are counted apart.
  std::vector<int> onClearArtwork(data.PartsCount() + 1, 0), notHighlightable(data.PartsCount() + 1, 0);
  int unowned = 0;
  for (size_t i = 0; i < data.MaskData.size(); ++i) {
    const uint8_t owner = data.MaskData[i];
    const bool canHighlight = fill.pixels()[i].a != 0;
    // The conditions add 0 or 1. An owned texel that is clear in both textures counts in both
    // lists, while an unowned texel that the fill covers counts just in `unowned`.
    onClearArtwork[owner] += owner != 0 && artwork.pixels()[i].a == 0;
    notHighlightable[owner] += owner != 0 && !canHighlight;
    unowned += owner == 0 && canHighlight;
  }
  for (int part = 1; part <= data.PartsCount(); ++part) {
    const std::string which = who + "part " + std::to_string(part) + " ";
    if (onClearArtwork[part]) {
      problems.push_back(which + "owns " + std::to_string(onClearArtwork[part]) +
                         " texels where the artwork is clear");
    }
    if (notHighlightable[part]) {
      problems.push_back(which + "owns " + std::to_string(notHighlightable[part]) +
                         " texels that the fill texture cannot highlight");
    }
  }
  if (unowned) {
    problems.push_back(who + std::to_string(unowned) + " texels of the fill texture belong to no part");
  }
}

}  // namespace

std::vector<std::string> ColoringDataCheck::Problems(const std::string& sticker, const ColoringData& data,
                                                     const Engine::Texture* artwork,
                                                     const Engine::Texture* fill) {
  const std::string who = "Sticker '" + sticker + "': ";
  std::vector<std::string> problems;
  if (data.PartsCount() < 1 || data.PartsCount() > ColoringData::kMaxParts) {
    problems.push_back(who + "its colouring data has " + std::to_string(data.PartsCount()) +
                       " parts; it needs 1 to 255: re-bake it");
    // With no usable part count the remaining checks would say nothing helpful, so this is the
    // sole message.
    return problems;
  }
  CheckParts(who, data, problems);
  const size_t sizeProblems = problems.size();
  CheckSizes(who, data, artwork, fill, problems);
  // Runs just when CheckSizes added nothing. That proves both textures exist, so they can be
  // dereferenced, and that they match the mask's size, so one index means the same texel in all
  // three. Faults found by CheckParts do not prevent it.
  if (problems.size() == sizeProblems) CheckCoverage(who, data, *artwork, *fill, problems);
  return problems;
}
