// The content check's rules for one sticker's colouring: a usable part count, a mask of the size of
// the sticker's artwork and fill textures, every part with texels and a colour, and parts that
// cover exactly the artwork they claim. Read-only; it reports problems and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/coloring/ColoringData.h"

class ColoringDataCheck {
 public:
  // Every problem found, each naming the sticker and, where it is one part's, the part (from 1).
  // `artwork` is the base material's "_BaseMap", `fill` the fill material's; either may be none.
  static std::vector<std::string> Problems(const std::string& sticker, const ColoringData& data,
                                           const Engine::Texture* artwork, const Engine::Texture* fill);
};
