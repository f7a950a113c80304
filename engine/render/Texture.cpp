/*
 * Keeps texels bottom row first while image files hold them top row first, so rows are turned over
 * on the way in and again on the way out. Decoding reports a fault through a string; the loading
 * paths built on it log that and hand back a checkerboard instead of null. Writes clip to the
 * texture, widen one dirty rectangle and raise the revision, which tells a backend what to send. A
 * release empties the vector but keeps the size, so access by coordinates tests for an empty
 * vector first.
 */
#include "engine/render/Texture.h"

#include "engine/render/JpegCheck.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 8;

// Expects width × height × 4 tightly packed bytes and copies them, so the caller still owns the
// buffer. The copy relies on Color32 being four bytes in R, G, B, A order.
std::shared_ptr<Texture> FromTopDownRgba(const uint8_t* rgba, int width, int height, bool mipmaps) {
  auto texture = std::make_shared<Texture>(width, height, mipmaps);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // For a height of 3, y = 0 takes source row 2 and y = 2 takes row 0. Offsets here count bytes,
    // while those on data() count texels.
    const uint8_t* source = rgba + static_cast<size_t>(height - 1 - y) * rowBytes;
    std::memcpy(texture->data() + static_cast<size_t>(y) * width, source, rowBytes);
  }
  texture->MarkAllDirty();
  return texture;
}

}  // namespace

// The texel count and the dirty rectangle use the clamped width_ and height_, not the raw
// arguments, which needs both declared before them in the class. The whole texture starts dirty,
// so the first upload sends everything.
Texture::Texture(int width, int height, bool mipmaps)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      mipmaps_(mipmaps),
      texels_(static_cast<size_t>(width_) * height_),
      dirty_{0, 0, width_, height_} {}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& path, bool mipmaps) {
  std::vector<uint8_t> bytes;
  if (!ReadFileBytes(path, bytes)) {
    Log::Error("Texture '" + path.string() + "' could not be opened: check that the file exists");
    return Placeholder();
  }
  auto texture = DecodePng(bytes, path.string(), mipmaps);
  if (texture->name.empty()) texture->name = path.stem().string();
  return texture;
}

std::shared_ptr<Texture> Texture::DecodePng(const std::vector<uint8_t>& bytes, const std::string& name,
                                            bool mipmaps) {
  std::string reason;
  auto texture = DecodeImage(bytes, reason, mipmaps);
  if (texture) return texture;
  Log::Error("Texture '" + name + "' is not a readable PNG (" + reason +
             "): re-export it as an 8-bit RGBA PNG");
  return Placeholder();
}

std::shared_ptr<Texture> Texture::DecodeImage(const std::vector<uint8_t>& bytes, std::string& error,
                                              bool mipmaps) {
  if (std::string problem = JpegTablesProblem(bytes); !problem.empty()) {
    error = "a damaged JPEG: " + problem;
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* rgba = bytes.empty() ? nullptr
                                : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                                        &height, &channels, 4);
  if (!rgba) {
    const char* reason = bytes.empty() ? "the file is empty" : stbi_failure_reason();
    // stb_image's reason may be null, and a std::string must not be built from a null pointer.
    error = reason ? reason : "unknown";
    return nullptr;
  }
  auto texture = FromTopDownRgba(rgba, width, height, mipmaps);
  stbi_image_free(rgba);
  return texture;
}

bool Texture::ReadImageSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
  int channels = 0;
  return !bytes.empty() &&
         stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) != 0;
}

std::shared_ptr<Texture> Texture::Placeholder() {
  auto texture = std::make_shared<Texture>(kPlaceholderSize, kPlaceholderSize, false);
  texture->name = "placeholder";
  texture->filter = FilterMode::Point;
  texture->wrap = WrapMode::Repeat;
  for (int y = 0; y < kPlaceholderSize; ++y) {
    for (int x = 0; x < kPlaceholderSize; ++x) {
      // At x = 8, y = 0 the cells sum to 1, giving black; at x = 8, y = 8 they sum to 2, giving
      // magenta again.
      const bool magenta = ((x / kPlaceholderCell) + (y / kPlaceholderCell)) % 2 == 0;
      texture->SetPixel(x, y, magenta ? Color32(255, 0, 255) : Color32(0, 0, 0));
    }
  }
  return texture;
}

bool Texture::SavePng(const std::filesystem::path& path) const {
  std::vector<uint8_t> topDown(texels_.size() * 4);
  const size_t rowBytes = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) {
    std::memcpy(topDown.data() + static_cast<size_t>(height_ - 1 - y) * rowBytes,
                texels_.data() + static_cast<size_t>(y) * width_, rowBytes);
  }
  if (!stbi_write_png(path.string().c_str(), width_, height_, 4, topDown.data(),
                      static_cast<int>(rowBytes))) {
    Log::Error("Could not write the PNG '" + path.string() +
               "': check that its folder exists and is writable");
    return false;
  }
  return true;
}

void Texture::ReleaseUploadedPixels() const {
  // Swapping with a temporary gives the memory back, where clear() could keep the capacity. A
  // non-empty dirty rectangle means texels still to send, so they stay.
  if (releaseAfterUpload && dirty_.empty()) std::vector<Color32>().swap(texels_);
}

void Texture::ReleasePixels() {
  std::vector<Color32>().swap(texels_);
  dirty_ = {};
  // Raised by hand, because MarkDirty returns early once the texels are gone.
  ++revision_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (texels_.empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return texels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || texels_.empty()) return;
  texels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_] = color;
  MarkDirty({x, y, 1, 1});
}

std::vector<Color32> Texture::GetPixels(const RectInt& block) const {
  std::vector<Color32> result(static_cast<size_t>(std::max(block.width, 0)) * std::max(block.height, 0));
  const RectInt inside = texels_.empty() ? RectInt{} : RectInt::Intersect(block, {0, 0, width_, height_});
  for (int y = inside.y; y < inside.yMax(); ++y) {
    for (int x = inside.x; x < inside.xMax(); ++x) {
      // A block at x = -1, y = 0 and 3 wide puts texel (0, 1) at index 1 + 1 × 3 = 4; index 3,
      // left of the texture, stays clear.
      result[static_cast<size_t>(x - block.x) + static_cast<size_t>(y - block.y) * block.width] =
          texels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_];
    }
  }
  return result;
}

void Texture::SetPixels(const RectInt& block, const std::vector<Color32>& texels) {
  // The list is measured against the whole block, even where part of it lies outside the texture;
  // extra texels are ignored. An empty block is reported as an error too.
  if (block.empty() || texels.size() < static_cast<size_t>(block.width) * block.height) {
    Log::Error("Texture '" + name + "': SetPixels got " + std::to_string(texels.size()) +
               " texels for a block of " + std::to_string(block.width) + "x" + std::to_string(block.height) +
               ": pass one texel per position of the block");
    return;
  }
  const RectInt inside = texels_.empty() ? RectInt{} : RectInt::Intersect(block, {0, 0, width_, height_});
  for (int y = inside.y; y < inside.yMax(); ++y) {
    for (int x = inside.x; x < inside.xMax(); ++x) {
      texels_[static_cast<size_t>(x) + static_cast<size_t>(y) * width_] =
          texels[static_cast<size_t>(x - block.x) + static_cast<size_t>(y - block.y) * block.width];
    }
  }
  MarkDirty(inside);
}

void Texture::Fill(Color32 color) {
  std::fill(texels_.begin(), texels_.end(), color);
  MarkAllDirty();
}

void Texture::MarkDirty(const RectInt& region) {
  if (texels_.empty()) return;  // released: nothing to send
  ++revision_;
  // One rectangle covers all changes: writes at (0, 0) and (10, 10) leave 11 × 11 texels to send.
  // Clipping keeps the upload inside the texture.
  dirty_ = RectInt::Union(dirty_, RectInt::Intersect(region, {0, 0, width_, height_}));
}

}  // namespace Engine
