// Fuzzes the importer of players' pictures with the bytes of a file as a player could drop it: a PNG,
// a JPEG, an SVG or anything else. Beyond not crashing, an accepted picture must give a sticker the game
// can play (every texel's owner one of its parts, at most the importer's part count for a picture,
// a mask and a colour per part), and a refused one a message for the player; nothing is written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "game/stickerimport/StickerImport.h"
#include "kit/utilities/stickerart/PictureRegions.h"

namespace {

// Small, so that each input takes milliseconds; the steps are the same at any size.
constexpr int kSize = 64;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "sticker import: %s\n", what);
  std::abort();
}

void CheckSticker(const StickerLayers& layers, bool svg) {
  const size_t parts = layers.masks.size();
  Require(parts >= 1 && parts == layers.partColors.size(), "a mask and a colour per part");
  Require(svg || parts <= static_cast<size_t>(PictureRegions::kMaxParts), "at most kMaxParts parts");
  Require(layers.owners.size() == static_cast<size_t>(kSize) * kSize, "an owner per texel");
  for (uint8_t owner : layers.owners) Require(owner <= parts, "every owner is a part");
  Require(layers.artwork.Width() == kSize && layers.iconLines.Width() > 0, "the layers have their sizes");
  Require(layers.problems.empty(), "an accepted sticker has no problem");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::Log::SetEchoMessages(false);
  const std::vector<uint8_t> bytes(data, data + size);
  const StickerImport::Result result = StickerImport::FromBytes("fuzz", bytes, {}, kSize);
  if (!result.layers) {
    Require(!result.error.empty(), "a refused picture says why");
    return 0;
  }
  const bool svg = size > 0 && data[0] != 0x89 && data[0] != 0xFF;
  CheckSticker(*result.layers, svg);
  return 0;
}
