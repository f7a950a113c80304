#include "kit/utilities/stickerart/PngEncoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace {

enum ColourType : uint8_t { kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6 };

uint32_t Key(Rgba8 c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
         static_cast<uint32_t>(c.b) << 8 | c.a;
}

// What the texels need: colour or grey, alpha or none, and their colours while there are few enough
// for a palette (translucent ones first, so that the transparency chunk stays short).
struct Survey {
  bool grey = true;
  bool opaque = true;
  std::vector<Rgba8> colours;  // empty when more than 256
  std::unordered_map<uint32_t, uint8_t> index;

  explicit Survey(const RgbaImage& picture) {
    bool fits = true;
    for (const Rgba8& t : picture.Texels()) {
      grey = grey && t.r == t.g && t.g == t.b;
      opaque = opaque && t.a == 255;
      if (fits && index.emplace(Key(t), 0).second) {
        colours.push_back(t);
        fits = colours.size() <= 256;
      }
    }
    if (!fits) colours.clear();
    std::stable_sort(colours.begin(), colours.end(),
                     [](Rgba8 a, Rgba8 b) { return a.a < 255 && b.a == 255; });
    for (size_t i = 0; i < colours.size(); ++i) index[Key(colours[i])] = static_cast<uint8_t>(i);
  }

  ColourType Truecolour() const { return grey ? (opaque ? kGrey : kGreyAlpha) : (opaque ? kRgb : kRgba); }
};

int Channels(ColourType type) {
  switch (type) {
    case kGrey:
    case kPalette:
      return 1;
    case kGreyAlpha:
      return 2;
    case kRgb:
      return 3;
    case kRgba:
      return 4;
  }
  return 4;
}

// The texels in `type`'s layout, row after row, unfiltered.
std::vector<uint8_t> Samples(const RgbaImage& picture, ColourType type, const Survey& survey) {
  std::vector<uint8_t> out;
  out.reserve(picture.Texels().size() * static_cast<size_t>(Channels(type)));
  for (const Rgba8& t : picture.Texels()) {
    switch (type) {
      case kGrey:
        out.push_back(t.r);
        break;
      case kPalette:
        out.push_back(survey.index.at(Key(t)));
        break;
      case kGreyAlpha:
        out.insert(out.end(), {t.r, t.a});
        break;
      case kRgb:
        out.insert(out.end(), {t.r, t.g, t.b});
        break;
      case kRgba:
        out.insert(out.end(), {t.r, t.g, t.b, t.a});
        break;
    }
  }
  return out;
}

uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// One row under filter `kind` (0 none, 1 sub, 2 up, 3 average, 4 Paeth); `above` is the unfiltered
// row before it (zeros for the first).
void FilterRow(int kind, const uint8_t* row, const uint8_t* above, size_t length, int step, uint8_t* out) {
  for (size_t i = 0; i < length; ++i) {
    const int left = i >= static_cast<size_t>(step) ? row[i - step] : 0;
    const int up = above[i];
    const int corner = i >= static_cast<size_t>(step) ? above[i - step] : 0;
    const int predicted = kind == 0   ? 0
                          : kind == 1 ? left
                          : kind == 2 ? up
                          : kind == 3 ? (left + up) / 2
                                      : Paeth(left, up, corner);
    out[i] = static_cast<uint8_t>(row[i] - predicted);
  }
}

// Each row with its filter byte: the filter whose output has the smallest sum of magnitudes, or (not
// adaptive) no filter at all, which keeps the long exact repeats of flat drawn colour that zlib finds.
std::vector<uint8_t> Filtered(const std::vector<uint8_t>& samples, size_t rowBytes, int step, bool adaptive) {
  const size_t rows = rowBytes == 0 ? 0 : samples.size() / rowBytes;
  std::vector<uint8_t> out(rows * (rowBytes + 1));
  const std::vector<uint8_t> zeros(rowBytes);
  std::vector<uint8_t> trial(rowBytes);
  for (size_t y = 0; y < rows; ++y) {
    const uint8_t* row = samples.data() + y * rowBytes;
    const uint8_t* above = y == 0 ? zeros.data() : row - rowBytes;
    uint8_t* line = out.data() + y * (rowBytes + 1);
    long best = -1;
    for (int kind = 0; kind < (adaptive ? 5 : 1); ++kind) {
      FilterRow(kind, row, above, rowBytes, step, trial.data());
      long cost = 0;
      for (const uint8_t v : trial) cost += std::abs(static_cast<int8_t>(v));
      if (best >= 0 && cost >= best) continue;
      best = cost;
      line[0] = static_cast<uint8_t>(kind);
      std::copy(trial.begin(), trial.end(), line + 1);
    }
  }
  return out;
}

std::vector<uint8_t> Deflated(const std::vector<uint8_t>& data, int strategy) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15, 9, strategy) != Z_OK) return {};
  std::vector<uint8_t> out(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) return {};
  out.resize(stream.total_out);
  return out;
}

void Put32(std::vector<uint8_t>& out, uint32_t v) {
  out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                         static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
}

void Chunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  Put32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// The whole file in one colour type, its rows filtered or not; empty when zlib fails.
std::vector<uint8_t> FileOf(const RgbaImage& picture, ColourType type, const Survey& survey, bool adaptive) {
  const int channels = Channels(type);
  const std::vector<uint8_t> filtered = Filtered(
      Samples(picture, type, survey), static_cast<size_t>(picture.Width()) * channels, channels, adaptive);
  std::vector<uint8_t> compressed;
  for (const int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED}) {
    std::vector<uint8_t> trial = Deflated(filtered, strategy);
    if (trial.empty()) return {};
    if (compressed.empty() || trial.size() < compressed.size()) compressed = std::move(trial);
  }
  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  Put32(header, static_cast<uint32_t>(picture.Width()));
  Put32(header, static_cast<uint32_t>(picture.Height()));
  header.insert(header.end(), {8, type, 0, 0, 0});
  Chunk(out, "IHDR", header);
  if (type == kPalette) {
    std::vector<uint8_t> palette, alphas;
    for (const Rgba8& c : survey.colours) {
      palette.insert(palette.end(), {c.r, c.g, c.b});
      if (c.a < 255) alphas.push_back(c.a);
    }
    Chunk(out, "PLTE", palette);
    if (!alphas.empty()) Chunk(out, "tRNS", alphas);
  }
  Chunk(out, "IDAT", compressed);
  Chunk(out, "IEND", {});
  return out;
}

}  // namespace

// Drawn pictures (flat colours, sharp edges) pack smallest unfiltered, smooth ones (the paper's grain,
// soft shadows) filtered; a picture of few colours may be smaller as one palette index a texel, whose
// neighbours say little about each other, so unfiltered.
std::vector<uint8_t> PngEncoder::Encode(const RgbaImage& picture) {
  const Survey survey(picture);
  std::vector<std::vector<uint8_t>> files;
  for (const bool adaptive : {false, true})
    files.push_back(FileOf(picture, survey.Truecolour(), survey, adaptive));
  if (!survey.colours.empty() && Channels(survey.Truecolour()) > 1)
    files.push_back(FileOf(picture, kPalette, survey, false));
  std::vector<uint8_t> best;
  for (std::vector<uint8_t>& file : files) {
    if (file.empty()) return {};
    if (best.empty() || file.size() < best.size()) best = std::move(file);
  }
  return best;
}
