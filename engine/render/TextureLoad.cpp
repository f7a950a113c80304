/*
 * Advances one load step by step through a chain of stages: PNG bytes, then texel-file bytes, then
 * bands, ending in a finished texture. A fault in the texel file drops back to decoding the PNG,
 * whose bytes stay in memory until the end, both for that and to confirm that the texel file was
 * made from them. Every path ends in Finish, so a texture handed out has its name and release flag
 * set.
 */
#include "engine/render/TextureLoad.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

TextureLoad::TextureLoad(std::filesystem::path png, std::string name, bool mipmaps)
    : pngPath_(std::move(png)), name_(std::move(name)), mipmaps_(mipmaps) {
  // A PNG that cannot be opened finishes the load here, so the first Step returns true with
  // nothing read.
  if (!Open(pngPath_, png_)) {
    Log::Error("Texture '" + pngPath_.string() + "' could not be opened: check that the file exists");
    Finish(Texture::Placeholder());
  }
}

std::shared_ptr<Texture> TextureLoad::Load(const std::filesystem::path& png, const std::string& name,
                                           bool mipmaps) {
  TextureLoad load(png, name, mipmaps);
  while (!load.Step()) {
  }
  return load.texture();
}

// The size comes from the open file rather than a second look-up by name, which in the browser walks
// the file tree again.
bool TextureLoad::Open(const std::filesystem::path& path, Source& source) {
  source.file.open(path, std::ios::binary | std::ios::ate);
  const std::streamoff size = source.file ? static_cast<std::streamoff>(source.file.tellg()) : -1;
  if (size < 0 || !source.file.seekg(0)) return false;
  source.size = static_cast<size_t>(size);
  source.bytes.resize(source.size);
  return true;
}

bool TextureLoad::ReadSlice(Source& source) {
  // A file of 2.5 MiB takes slices of 1, 1 and 0.5 MiB. An empty file gives a slice of 0 and is
  // complete at once.
  const size_t slice = std::min(kReadSliceBytes, source.size - source.read);
  source.file.read(reinterpret_cast<char*>(source.bytes.data() + source.read),
                   static_cast<std::streamsize>(slice));
  source.read += static_cast<size_t>(source.file.gcount());
  // A file that shrank while being read ends early: what was read is decoded and judged as it is.
  if (source.file.gcount() < static_cast<std::streamsize>(slice)) source.bytes.resize(source.read);
  return source.read >= source.bytes.size();
}

bool TextureLoad::Step() {
  switch (stage_) {
    case Stage::ReadPng:
      if (ReadSlice(png_)) AfterPng();
      break;
    case Stage::ReadTexels:
      // When StartBands returns false it has already chosen the PNG stage, which must not be
      // overwritten.
      if (ReadSlice(texels_) && StartBands()) stage_ = Stage::Bands;
      break;
    case Stage::Bands:
      DecodeNextBand();
      break;
    case Stage::DecodePng:
      Finish(Texture::DecodePng(png_.bytes, pngPath_.string(), mipmaps_));
      break;
    case Stage::Done:
      break;
  }
  return done();
}

void TextureLoad::AfterPng() {
  png_.file.close();
  const std::filesystem::path texels = TexelFile::PathBeside(pngPath_);
  std::error_code error;
  // A texture made by hand has no texel file: its PNG is all there is.
  if (!std::filesystem::is_regular_file(texels, error)) {
    stage_ = Stage::DecodePng;
  } else if (!Open(texels, texels_)) {
    UsePng("it could not be opened");
  } else {
    stage_ = Stage::ReadTexels;
  }
}

bool TextureLoad::StartBands() {
  texels_.file.close();
  std::string problem;
  if (!TexelFile::ReadHeader(texels_.bytes, header_, problem)) {
    UsePng(problem);
    return false;
  }
  if (!TexelFile::MadeFrom(header_, png_.bytes)) {
    UsePng("it was made from another version of the PNG");
    return false;
  }
  texture_ = std::make_shared<Texture>(header_.width, header_.height, mipmaps_);
  return true;
}

void TextureLoad::DecodeNextBand() {
  std::string problem;
  if (!TexelFile::DecodeBand(texels_.bytes, header_, nextBand_, *texture_, problem)) {
    // bandsDecoded() must report 0 when the PNG is used, even after some bands succeeded.
    nextBand_ = 0;
    return UsePng(problem);
  }
  if (++nextBand_ < header_.bands()) return;
  texels_.bytes = {};
  texture_->MarkAllDirty();
  Finish(texture_);
}

void TextureLoad::UsePng(const std::string& problem) {
  Log::Warning("Texture '" + name_ + "': its texel file " + TexelFile::PathBeside(pngPath_).string() +
               " is not used (" + problem +
               "); decoding the PNG instead. Rebake the content to load it fast");
  // Closes the file and frees its bytes. The half-filled texture goes too, so none of its bands
  // mix with the decoded PNG.
  texels_ = {};
  texture_ = nullptr;
  stage_ = Stage::DecodePng;
}

void TextureLoad::Finish(std::shared_ptr<Texture> texture) {
  texture_ = std::move(texture);
  // Replaces the placeholder's own name too, so a failed texture is still known by the requested
  // one.
  texture_->name = name_;
  texture_->releaseAfterUpload = true;
  png_ = {};
  stage_ = Stage::Done;
}

}  // namespace Engine
