// Turns a picture a player brings (an SVG, a PNG or a JPEG) into a baked sticker's layers: the file is
// checked before anything is decoded (its size, its kind, its pixel size, an SVG's references and
// scripts), then its parts are found and baked as the built-in stickers are. Pure work on one thread:
// it writes nothing (ImportedStickers does) and reads nothing but the one file it is given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/utilities/stickerart/StickerLayers.h"

class StickerImport {
 public:
  static constexpr int kMaxSide = 4096;                     // pixels, either side
  static constexpr uintmax_t kMaxBytes = 20 * 1024 * 1024;  // 20 MB
  static constexpr int kSize = 1024;                        // the baked sticker's side, as built-in ones

  struct Result {
    std::optional<StickerLayers> layers;  // none when the picture cannot become a sticker
    std::string error;                    // for the player: what is wrong and what to do instead
  };
  // `progress` (if any) hears 0 to 1 from the calling thread as the work goes on.
  using Progress = std::function<void(float)>;

  static Result FromFile(const std::filesystem::path& file, const Progress& progress = {}, int size = kSize);
  // The same for a file's bytes; `name` only appears in messages.
  static Result FromBytes(const std::string& name, const std::vector<uint8_t>& bytes,
                          const Progress& progress = {}, int size = kSize);
  // Why an SVG's text is refused for what it could reach or run outside itself (a reference to another
  // file or address, an embedded picture, a script, an entity or an inclusion); empty when it is not.
  static std::string UnsafeSvgReason(const std::string& text);
};
