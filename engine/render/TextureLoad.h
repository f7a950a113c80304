// Loading one texture in bounded slices: the PNG's bytes a slice at a time, then, when the bake left a
// texel file beside it that was made from this very PNG, that file a slice at a time and its texels a
// band at a time; otherwise the PNG is decoded in one slice. A stale or broken texel file is reported
// as a warning naming the fix and the PNG is used. A missing or unreadable PNG gives the placeholder.
// Stepped by the asset database (see AssetJob); touches no other texture.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TexelFile.h"
#include "engine/render/Texture.h"

namespace Engine {

class TextureLoad {
 public:
  static constexpr size_t kReadSliceBytes = 1 << 20;

  // `name` goes into messages and becomes the texture's name.
  TextureLoad(std::filesystem::path png, std::string name, bool mipmaps = true);

  // One slice: at most kReadSliceBytes read, one band of TexelFile::kBandRows rows decoded, or (with no
  // usable texel file) the whole PNG decoded. True once the texture is ready.
  bool Step();
  bool done() const { return stage_ == Stage::Done; }
  // The texture once done (the placeholder when the PNG could not be read); none before.
  std::shared_ptr<Texture> texture() const { return done() ? texture_ : nullptr; }
  // How many bands came from the texel file (0: the PNG was decoded).
  int bandsDecoded() const { return nextBand_; }

  // The whole load at once.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& png, const std::string& name,
                                       bool mipmaps = true);

 private:
  enum class Stage { ReadPng, ReadTexels, Bands, DecodePng, Done };
  struct Source {
    std::ifstream file;
    std::vector<uint8_t> bytes;
    size_t size = 0;
    size_t read = 0;
  };
  static bool Open(const std::filesystem::path& path, Source& source);
  static bool ReadSlice(Source& source);
  void AfterPng();
  bool StartBands();
  void DecodeNextBand();
  void UsePng(const std::string& problem);
  void Finish(std::shared_ptr<Texture> texture);

  std::filesystem::path pngPath_;
  std::string name_;
  bool mipmaps_;
  Stage stage_ = Stage::ReadPng;
  Source png_;
  Source texels_;
  TexelFile::Header header_;
  int nextBand_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace Engine
