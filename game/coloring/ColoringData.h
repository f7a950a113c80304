// A sticker's colouring data: which part owns each texel, how many texels each part owns, and each
// part's target colour. Built once by the sticker bake (masks and colours in, ExtractData) and only
// read during play by the sticker's colouring component; nothing at play time may change it.
// Loaded by name like any asset ("StickerTextures/Cat/Coloring"), from its stored form (ColoringDataFile).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/RectInt.h"
#include "engine/render/Texture.h"

class ColoringData : public Engine::Asset {
 public:
  // Owner of each texel, index x + y × width from the texture's bottom row: 0 = no part, k = part k.
  std::vector<uint8_t> MaskData;
  // Texels owned by each part; entry k − 1 counts the entries of MaskData that hold k.
  std::vector<int32_t> MaskPartPixels;

  // The part count above which one byte per texel cannot say the owner.
  static constexpr int kMaxParts = 255;

  int PartsCount() const { return static_cast<int>(MaskPartPixels.size()); }
  // The target colour of part `partIndex` (from 0), each channel 0 to 1; white and an error when the
  // index is out of range.
  Engine::Color GetPartColor(int partIndex) const;
  const std::vector<Engine::Color32>& GetUniqueColors() const { return uniqueColors; }
  // For each part, its colour's index in GetUniqueColors().
  const std::vector<int32_t>& GetPartsUniqueColorIndecies() const { return partsColorIndex; }
  // The smallest box of texels holding every texel of part `partNumber` (from 1); empty for a part
  // that owns none or is out of range. Known once the data is baked or loaded.
  Engine::RectInt PartBox(int partNumber) const;
  // The boxes of the separate pieces of part `partNumber` (texels joined side by side), largest first,
  // at most `most` of them. Walks the part's box: meant for small parts.
  std::vector<Engine::RectInt> PartPieces(int partNumber, size_t most) const;
  // Size of the mask in texels (0 × 0 before extraction); equals the sticker's texture size.
  int MaskWidth() const { return maskWidth; }
  int MaskHeight() const { return maskHeight; }

  // Authoring, for the bake tool; never called during play.
  void SetFullTexture(std::shared_ptr<Engine::Texture> texture) { fullTexture = std::move(texture); }
  void AddMaskPart(std::shared_ptr<Engine::Texture> mask) { maskParts.push_back(std::move(mask)); }
  void ClearMaskParts() { maskParts.clear(); }
  void AddPartColor(const Engine::Color& color) { partColors.push_back(color); }
  void ClearPartColors() { partColors.clear(); }
  // Bakes the masks (only alpha counts; a texel goes to the first mask that covers it) and the colour
  // table, then drops the texture references. Refuses, with an error naming the fault and the asset
  // unchanged, when there is no mask, the masks differ in size, a mask is missing, there are more
  // than kMaxParts masks or the colour count differs from the mask count. True when it baked.
  bool ExtractData();
  // Empties the baked data; masks, colours and the full texture stay as they are.
  void ClearData();

  const std::shared_ptr<Engine::Texture>& FullTexture() const { return fullTexture; }
  const std::vector<std::shared_ptr<Engine::Texture>>& MaskParts() const { return maskParts; }
  const std::vector<Engine::Color>& PartColors() const { return partColors; }

  // Sets the baked data as read from a stored asset; the caller has checked it for consistency.
  void SetBaked(int width, int height, std::vector<uint8_t> mask, std::vector<int32_t> partPixels,
                std::vector<Engine::Color> colors);

 private:
  std::string Refusal() const;
  void BuildColorTable();
  void BuildPartBoxes();

  std::shared_ptr<Engine::Texture> fullTexture;
  std::vector<std::shared_ptr<Engine::Texture>> maskParts;
  std::vector<Engine::Color> partColors;
  std::vector<Engine::Color32> uniqueColors;
  std::vector<int32_t> partsColorIndex;
  std::vector<Engine::RectInt> partBoxes;  // per part, from part 1
  int maskWidth = 0;
  int maskHeight = 0;
};
