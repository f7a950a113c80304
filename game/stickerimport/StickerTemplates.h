// The content files that make a baked sticker playable, as JSON: the sticker model "Stickers/<Name>"
// (a finely divided sheet that bends, its colliders, peeling, sticker data, colouring and its
// backing paper as first child), the low-detail model "Stickers_Lowpoly/<Name>" and the materials
// both use. Made by the bake tool; it only describes files, StickerWriter writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "nlohmann/json.hpp"

struct StickerTemplates {
  // Side of the square sticker sheet in local units; the peeling's bend range spans it (±0.6).
  static constexpr double kSheetSize = 1.2;
  // Cells along each side of the sheet the sticker bends with.
  static constexpr int kBendCells = 64;
  // The layer of stickers and their paper: what the peeling and colouring rays hit.
  static constexpr int kStickerLayer = 9;

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files(const std::string& sticker,
                                                                           int partsCount);
};
