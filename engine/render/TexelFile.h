// The fast stored form of a texture, baked beside its PNG ("Artwork.png" -> "Artwork.texels"): the
// texels in bands of rows, each band runs of equal texels and literal stretches, so that decoding is
// little more than copying and can be done a band at a time. The PNG stays the texture's source: the
// file records the size and fingerprint of the PNG it was made from, and a loader that finds them
// different uses the PNG instead. Little-endian; a file that does not check out is refused, never
// half-read. Pure data: reads and writes no files except through SaveBeside.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

class Texture;

class TexelFile {
 public:
  static constexpr const char* kExtension = ".texels";
  static constexpr int kBandRows = 64;

  struct Header {
    int width = 0;
    int height = 0;
    int bandRows = 0;
    uint64_t sourceSize = 0;         // bytes of the PNG it was made from
    uint64_t sourceFingerprint = 0;  // Fingerprint() of those bytes
    std::vector<uint32_t> bandEnds;  // where each band's bytes end, from the start of the file
    size_t firstBand = 0;            // where the first band's bytes start

    int bands() const { return static_cast<int>(bandEnds.size()); }
  };

  // The stored form of `texture`, made from the PNG whose bytes are `source`.
  static std::vector<uint8_t> Encode(const Texture& texture, const std::vector<uint8_t>& source);
  // Writes the stored form of `texture` beside the PNG at `png`, which must already be written;
  // false and an error naming the file on failure.
  static bool SaveBeside(const Texture& texture, const std::filesystem::path& png);
  static std::filesystem::path PathBeside(const std::filesystem::path& png);
  // A 64-bit hash of `bytes` (FNV-1a over words): tells a PNG from an edited one.
  static uint64_t Fingerprint(const std::vector<uint8_t>& bytes);

  // Reads the header; false with `problem` set when the bytes are not a complete texel file.
  static bool ReadHeader(const std::vector<uint8_t>& bytes, Header& out, std::string& problem);
  // True when the header was made from the PNG whose bytes are `source`.
  static bool MadeFrom(const Header& header, const std::vector<uint8_t>& source);
  // Decodes band `band` (rows band × bandRows upwards) into `texture`, which has the header's size;
  // false with `problem` set when the band's bytes do not fill exactly its rows.
  static bool DecodeBand(const std::vector<uint8_t>& bytes, const Header& header, int band, Texture& texture,
                         std::string& problem);
};

}  // namespace Engine
