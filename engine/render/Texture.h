// A 2D texture of RGBA8 texels kept in CPU memory, read and written per texel or in blocks. Every write
// grows a dirty rectangle; the renderer uploads only that region before the next draw, so painting a
// small stamp into a large texture costs little. Shared through std::shared_ptr by materials and
// sprites. Row 0 is the bottom row (texture coordinate v = 0), x grows with u.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/RectInt.h"
#include "engine/render/GpuSlot.h"

namespace Engine {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
 public:
  // Transparent black texels. Sizes below 1 become 1.
  Texture(int width, int height, bool mipmaps = false);

  // The PNG at `path`; on failure an error naming the path is logged and a placeholder comes back.
  static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& path, bool mipmaps = true);
  // A PNG already in memory; `name` is used in the error message when it does not decode.
  static std::shared_ptr<Texture> DecodePng(const std::vector<uint8_t>& bytes, const std::string& name,
                                            bool mipmaps = true);
  // A PNG or JPEG in memory, or none and why not in `error` (nothing is logged): for pictures a
  // player brings, whose fault is told to the player.
  static std::shared_ptr<Texture> DecodeImage(const std::vector<uint8_t>& bytes, std::string& error,
                                              bool mipmaps = false);
  // The width and height a PNG or JPEG in memory declares, read from its header without decoding it;
  // false when the header is not readable.
  static bool ReadImageSize(const std::vector<uint8_t>& bytes, int& width, int& height);
  // The stand-in for a texture that could not be loaded: a loud magenta and black checkerboard.
  static std::shared_ptr<Texture> Placeholder();
  // Writes the texels as a PNG (top row first, as image viewers expect); false and an error on failure.
  bool SavePng(const std::filesystem::path& path) const;

  std::string name;
  // Set on textures loaded from files: once the backend has uploaded one whole and nothing is left to
  // send, its texels are let go, since only the GPU reads them. Clear it, before the texture is first
  // drawn, where the game reads or copies the texels. A released texture reads as clear and ignores
  // writes; a backend that lost its GPU copy (a new context) would get it back uninitialised.
  bool releaseAfterUpload = false;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;

  int width() const { return width_; }
  int height() const { return height_; }
  bool mipmaps() const { return mipmaps_; }

  // The texel at (x, y); coordinates outside the texture are clamped to its edge.
  Color32 GetPixel(int x, int y) const;
  // Writes one texel; coordinates outside the texture are ignored.
  void SetPixel(int x, int y, Color32 color);
  // The texels of `block` row by row from its bottom row; the part outside the texture reads as clear.
  std::vector<Color32> GetPixels(const RectInt& block) const;
  // Writes `texels` (block.width × block.height, row by row) into `block`; the part outside is dropped.
  void SetPixels(const RectInt& block, const std::vector<Color32>& texels);
  void Fill(Color32 color);

  // Every texel, index x + y × width, for loops that touch many texels. Write through data() and then
  // call MarkDirty with the region written, so that the change reaches the GPU.
  const std::vector<Color32>& pixels() const { return texels_; }  // empty once released
  bool hasPixels() const { return !texels_.empty(); }
  Color32* data() { return texels_.data(); }
  void MarkDirty(const RectInt& region);
  void MarkAllDirty() { MarkDirty({0, 0, width_, height_}); }

  // The region changed since the last upload (empty when none). Backends only.
  const RectInt& dirtyRect() const { return dirty_; }
  void ClearDirty() const { dirty_ = {}; }
  // Bumped by every write that reaches the GPU (and by a release): what was drawn with an older
  // revision is out of date.
  uint64_t revision() const { return revision_; }
  // Lets the texels go when releaseAfterUpload allows it and all of them have been uploaded. Backends only.
  void ReleaseUploadedPixels() const;
  // Lets the texels go now, uploaded or not: for a texture whose texels were copied elsewhere and which
  // is no longer drawn itself. It then reads and uploads as a released texture does.
  void ReleasePixels();
  const GpuSlot& gpu() const { return gpu_; }

 private:
  int width_;
  int height_;
  bool mipmaps_;
  mutable std::vector<Color32> texels_;  // mutable: released by the backend that uploaded them
  mutable RectInt dirty_;
  uint64_t revision_ = 1;
  GpuSlot gpu_;
};

}  // namespace Engine
