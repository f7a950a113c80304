/*
 * Turns a picture file into sticker layers, or into one message for the player. FromFile checks
 * and loads the file, then FromBytes picks the route by content. PNG and JPEG are decoded and
 * split into regions; an SVG is first screened by UnsafeSvgReason, then either baked from its
 * named parts or rendered and split like a photo. Every route ends in a Result with layers or an
 * error, and the first problem found stops the import.
 */
#include "game/stickerimport/StickerImport.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <system_error>

#include "engine/core/FileBytes.h"
#include "engine/render/Texture.h"
#include "kit/utilities/stickerart/PictureRegions.h"
#include "kit/utilities/stickerart/SvgDrawing.h"

namespace {

enum class Kind { Png, Jpeg, Svg, Unknown };

bool StartsWith(const std::vector<uint8_t>& bytes, std::initializer_list<uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// What the bytes are, by their first bytes rather than the file's name.
Kind KindOf(const std::vector<uint8_t>& bytes) {
  if (StartsWith(bytes, {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return Kind::Png;
  if (StartsWith(bytes, {0xFF, 0xD8, 0xFF})) return Kind::Jpeg;
  // Text may open with a UTF-8 byte order mark and white space; both are passed over before the
  // first `<` is expected.
  size_t i = StartsWith(bytes, {0xEF, 0xBB, 0xBF}) ? 3 : 0;
  while (i < bytes.size() && std::isspace(bytes[i])) ++i;
  if (i >= bytes.size() || bytes[i] != '<') return Kind::Unknown;
  // The svg tag need not come first, since an XML declaration or comments may precede it, so the
  // first 4096 bytes from the `<` are searched. Other XML or HTML without the tag there is
  // Unknown.
  const std::string head(bytes.begin() + static_cast<long>(i),
                         bytes.begin() + static_cast<long>(std::min(bytes.size(), i + 4096)));
  return head.find("<svg") != std::string::npos ? Kind::Svg : Kind::Unknown;
}

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 would be where char is signed.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

const char* const kNotAnImage = " is not a picture the game can read: use a PNG, a JPEG or an SVG file";

// Pixels a player's picture can be, from the top of its file.
std::string CheckSide(const std::string& name, int width, int height) {
  if (width < 1 || height < 1) return name + kNotAnImage;
  if (width > StickerImport::kMaxSide || height > StickerImport::kMaxSide) {
    return name + " is " + std::to_string(width) + "×" + std::to_string(height) +
           " pixels: pictures up to 4096 pixels a side can become stickers; shrink it and try again";
  }
  return {};
}

// Engine textures keep the bottom row first; the bake works top row first.
RgbaImage FromTexture(const Engine::Texture& texture) {
  RgbaImage picture(texture.width(), texture.height());
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      // Flips the rows: in a picture 100 pixels high, y = 0 reads texture row 99 and y = 99 reads
      // row 0.
      const Engine::Color32 c = texture.pixels()[x + (texture.height() - 1 - y) * texture.width()];
      picture.At(x, y) = {c.r, c.g, c.b, c.a};
    }
  }
  return picture;
}

StickerImport::Result Failed(std::string error) {
  return {std::nullopt, std::move(error)};
}

StickerImport::Result FromRegions(const std::string& name, const RgbaImage& picture, int size,
                                  const StickerImport::Progress& progress) {
  const PictureRegions regions = PictureRegions::Find(picture, size, progress);
  // The region finder is not given the file's name, so it is put in front of its message here;
  // StickerLayers receives the name itself.
  if (!regions.problem.empty()) return Failed(name + ": " + regions.problem);
  StickerLayers layers = StickerLayers::FromRegions(regions, name);
  if (!layers.problems.empty()) return Failed(layers.problems.front());
  return {std::move(layers), {}};
}

StickerImport::Result FromRaster(const std::string& name, const std::vector<uint8_t>& bytes, int size,
                                 const StickerImport::Progress& progress) {
  int width = 0, height = 0;
  // The size is read and checked before decoding, because a small compressed file can expand
  // enormously: 4096×4096 pixels already take 64 MiB at four bytes each.
  if (!Engine::Texture::ReadImageSize(bytes, width, height)) return Failed(name + kNotAnImage);
  if (std::string error = CheckSide(name, width, height); !error.empty()) return Failed(error);
  std::string reason;
  const auto texture = Engine::Texture::DecodeImage(bytes, reason);
  if (!texture) return Failed(name + " cannot be read (" + reason + "): save it again as a PNG or a JPEG");
  return FromRegions(name, FromTexture(*texture), size, progress);
}

StickerImport::Result FromSvg(const std::string& name, const std::vector<uint8_t>& bytes, int size,
                              const StickerImport::Progress& progress) {
  const std::string text(bytes.begin(), bytes.end());
  // Must come before any SvgDrawing call, so that a refused drawing never reaches the SVG reader.
  if (std::string unsafe = StickerImport::UnsafeSvgReason(text); !unsafe.empty()) {
    return Failed(name + " is refused: " + unsafe);
  }
  // A drawing made for the game, with its parts named, is baked exactly as the built-in ones are.
  std::string error;
  // One id starting with `part-`, in double quotes and lower case, is enough to take this route,
  // which skips the search for regions.
  if (text.find("id=\"part-") != std::string::npos) {
    const std::optional<SvgDrawing> drawing = SvgDrawing::FromText(name, text, error);
    if (!drawing) return Failed(error);
    if (progress) progress(0.3f);
    StickerLayers layers = StickerLayers::Bake(*drawing, size);
    if (!layers.problems.empty()) return Failed(layers.problems.front());
    return {std::move(layers), {}};
  }
  // Rendered straight at the bake size, so the side limit for raster pictures does not apply to a
  // drawing.
  const std::optional<RgbaImage> picture = SvgDrawing::RenderSquare(name, text, size, size, error);
  if (!picture) return Failed(error);
  return FromRegions(name, *picture, size, progress);
}

}  // namespace

// The file name serves only for messages; the extension plays no part in choosing the format.
StickerImport::Result StickerImport::FromFile(const std::filesystem::path& file, const Progress& progress,
                                              int size) {
  const std::string name = file.filename().string();
  std::error_code failure;
  if (!std::filesystem::is_regular_file(file, failure)) {
    return Failed(name + " cannot be opened: check that it is a picture file that exists");
  }
  const uintmax_t bytesCount = std::filesystem::file_size(file, failure);
  // Tested before reading, so that an oversized file is not loaded into memory.
  if (failure || bytesCount > kMaxBytes) {
    return Failed(name + " is larger than 20 MB: save it smaller (at most 4096 pixels a side) and try again");
  }
  std::vector<uint8_t> bytes;
  if (!Engine::ReadFileBytes(file, bytes)) return Failed(name + " cannot be read: check that it is readable");
  return FromBytes(name, bytes, progress, size);
}

StickerImport::Result StickerImport::FromBytes(const std::string& name, const std::vector<uint8_t>& bytes,
                                               const Progress& progress, int size) {
  // Repeated from FromFile because callers can also pass bytes directly.
  if (bytes.size() > kMaxBytes) {
    return Failed(name + " is larger than 20 MB: save it smaller (at most 4096 pixels a side) and try again");
  }
  switch (KindOf(bytes)) {
    case Kind::Png:
    case Kind::Jpeg:
      return FromRaster(name, bytes, size, progress);
    case Kind::Svg:
      return FromSvg(name, bytes, size, progress);
    case Kind::Unknown:
      break;
  }
  return Failed(name + kNotAnImage);
}

// Returns an empty string when nothing is objected to, otherwise the end of a sentence that
// FromSvg completes. The tests search the raw text in lower case without parsing it, so `<SCRIPT`
// counts, and so does a match inside a comment or caption.
std::string StickerImport::UnsafeSvgReason(const std::string& text) {
  const std::string lower = Lower(text);
  // The pattern finds event attributes such as ` onclick=`, which carry script without a script
  // tag.
  if (lower.find("<script") != std::string::npos ||
      std::regex_search(lower, std::regex("\\son[a-z]+\\s*="))) {
    return "it contains a script; save the drawing without scripts";
  }
  // Entities can expand to other content and a doctype can name an outside file, so either is
  // refused even when harmless, as in some exported drawings.
  if (lower.find("<!entity") != std::string::npos || lower.find("<!doctype") != std::string::npos ||
      lower.find("xinclude") != std::string::npos || lower.find("@import") != std::string::npos) {
    return "it declares entities or includes other files; save it as a plain SVG";
  }
  // Only references within the drawing itself ("#id") are followed; anything else could read another
  // file, or fetch from the network, or hide a picture of another format inside.
  const std::regex reference("(href\\s*=\\s*[\"']\\s*([^\"'\\s]?)|url\\(\\s*[\"']?\\s*([^\"')\\s]?))");
  for (auto it = std::sregex_iterator(lower.begin(), lower.end(), reference); it != std::sregex_iterator();
       ++it) {
    // Whichever group took part tells the form. `href="#a"` and `url(#g)` give `#` and pass;
    // `href="data:..."` gives `d` and is refused, and an empty target gives an empty string, which
    // is refused too.
    const std::string first = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    if (first != "#") return "it refers to other files or embeds pictures; save the drawing as plain shapes";
  }
  return {};
}
