/*
 * Converts textures to and from a compact byte form: a fixed header, a table of where each band
 * ends, then the bands themselves. Encode writes the three in that order, and SaveBeside puts the
 * result on disk together with the size and hash of the PNG. Reading goes the other way:
 * ReadHeader checks the layout and fills a Header, MadeFrom compares it with a PNG, and DecodeBand
 * uses the band ends to unpack one band without touching the others.
 */
#include "engine/render/TexelFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr char kMagic[4] = {'S', 'R', 'T', 'X'};
constexpr uint32_t kVersion = 1;
// Magic, version, width, height and band rows take 4 bytes each, source size and fingerprint 8
// each, and the band count 4. Encode's order of writes and ReadHeader's offsets must both keep to
// this.
constexpr size_t kFixedHeaderBytes = 40;
constexpr int kMaxSide = 16384;

// Shifting puts the low byte first whatever the byte order of the machine.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutU64(std::vector<uint8_t>& out, uint64_t value) {
  PutU32(out, static_cast<uint32_t>(value));
  PutU32(out, static_cast<uint32_t>(value >> 32));
}

uint64_t GetLittleEndian(const uint8_t* at, int bytes) {
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

// Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
// 0x02.
void PutVarint(std::vector<uint8_t>& out, size_t value) {
  for (; value >= 0x80; value >>= 7) out.push_back(static_cast<uint8_t>(value | 0x80));
  out.push_back(static_cast<uint8_t>(value));
}

// Runs of two or more equal texels are stored once; everything else as literal texels.
void EncodeBand(const Color32* texels, size_t count, std::vector<uint8_t>& out) {
  // Each stretch starts with its length shifted left by one, the low bit telling a run: five equal
  // texels give code 11 and one texel, three literal ones give code 6 and three texels.
  size_t at = 0;
  while (at < count) {
    size_t run = 1;
    while (at + run < count && std::memcmp(&texels[at + run], &texels[at], sizeof(Color32)) == 0) ++run;
    if (run >= 2) {
      PutVarint(out, run << 1 | 1);
      const auto* bytes = reinterpret_cast<const uint8_t*>(&texels[at]);
      out.insert(out.end(), bytes, bytes + sizeof(Color32));
      at += run;
      continue;
    }
    // The texel at `at` is known to differ from the next, so a literal holds at least one and the
    // loop moves on. It stops before a texel that equals its successor, where a run begins: in A B
    // C C it takes A and B.
    size_t literal = 1;
    while (at + literal < count &&
           !(at + literal + 1 < count &&
             std::memcmp(&texels[at + literal], &texels[at + literal + 1], sizeof(Color32)) == 0)) {
      ++literal;
    }
    PutVarint(out, literal << 1);
    const auto* bytes = reinterpret_cast<const uint8_t*>(&texels[at]);
    out.insert(out.end(), bytes, bytes + literal * sizeof(Color32));
    at += literal;
  }
}

// Reads at most five bytes; fails when the input ends or the fifth byte still asks for more. `at`
// has moved on even then.
bool GetVarint(const uint8_t*& at, const uint8_t* end, size_t& value) {
  value = 0;
  for (int shift = 0; shift < 35 && at < end; shift += 7) {
    const uint8_t byte = *at++;
    value |= static_cast<size_t>(byte & 0x7f) << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

}  // namespace

std::vector<uint8_t> TexelFile::Encode(const Texture& texture, const std::vector<uint8_t>& source) {
  // Rounded up, so that leftover rows get a band: 130 rows make 3 bands, the last of 2 rows.
  const int bands = (texture.height() + kBandRows - 1) / kBandRows;
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(texture.width()));
  PutU32(out, static_cast<uint32_t>(texture.height()));
  PutU32(out, kBandRows);
  PutU64(out, source.size());
  PutU64(out, Fingerprint(source));
  PutU32(out, static_cast<uint32_t>(bands));
  // The table is reserved now and filled in band by band, since a band's encoded length is known
  // only once it is written. Its entries count from the start of the file, header included.
  const size_t endsAt = out.size();
  out.resize(out.size() + 4 * static_cast<size_t>(bands));
  const size_t bandTexels = static_cast<size_t>(texture.width()) * kBandRows;
  for (int band = 0; band < bands; ++band) {
    const size_t first = bandTexels * static_cast<size_t>(band);
    EncodeBand(texture.pixels().data() + first, std::min(bandTexels, texture.pixels().size() - first), out);
    const auto end = static_cast<uint32_t>(out.size());
    for (int i = 0; i < 4; ++i)
      out[endsAt + 4 * static_cast<size_t>(band) + i] = static_cast<uint8_t>(end >> (8 * i));
  }
  return out;
}

std::filesystem::path TexelFile::PathBeside(const std::filesystem::path& png) {
  std::filesystem::path path = png;
  return path.replace_extension(kExtension);
}

bool TexelFile::SaveBeside(const Texture& texture, const std::filesystem::path& png) {
  std::vector<uint8_t> source;
  const bool read = ReadFileBytes(png, source);
  const std::filesystem::path path = PathBeside(png);
  // Checked before the output is opened, because opening truncates it: an unreadable PNG leaves an
  // earlier texel file as it was.
  if (!read) {
    Log::Error("Cannot write '" + path.string() + "': its PNG '" + png.string() + "' could not be read");
    return false;
  }
  const std::vector<uint8_t> bytes = Encode(texture, source);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (out) return true;
  Log::Error("Could not write '" + path.string() + "': check that its folder is writable");
  return false;
}

uint64_t TexelFile::Fingerprint(const std::vector<uint8_t>& bytes) {
  // FNV-1a over 64-bit words (the tail byte by byte): a PNG of a megabyte in a tenth of a millisecond.
  constexpr uint64_t kPrime = 1099511628211ull;
  uint64_t hash = 14695981039346656037ull;
  const size_t words = bytes.size() / 8;
  // Words are read as little-endian, so a file baked on one machine matches its PNG on another.
  for (size_t i = 0; i < words; ++i) hash = (hash ^ GetLittleEndian(&bytes[8 * i], 8)) * kPrime;
  for (size_t i = 8 * words; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * kPrime;
  // Multiplying carries changes only towards the higher bits; this folds the high bits back into
  // the low ones.
  return hash ^ (hash >> 29);
}

bool TexelFile::ReadHeader(const std::vector<uint8_t>& bytes, Header& out, std::string& problem) {
  // The length is tested first, as the fixed fields below are read without further checks.
  if (bytes.size() < kFixedHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
      GetLittleEndian(&bytes[4], 4) != kVersion) {
    problem = "not a texel file of version " + std::to_string(kVersion);
    return false;
  }
  Header header;
  header.width = static_cast<int>(GetLittleEndian(&bytes[8], 4));
  header.height = static_cast<int>(GetLittleEndian(&bytes[12], 4));
  header.bandRows = static_cast<int>(GetLittleEndian(&bytes[16], 4));
  header.sourceSize = GetLittleEndian(&bytes[20], 8);
  header.sourceFingerprint = GetLittleEndian(&bytes[28], 8);
  const uint64_t bands = GetLittleEndian(&bytes[36], 4);
  // A width or height of 2^31 or more turns negative in the cast and is refused here.
  const bool sized = header.width > 0 && header.height > 0 && header.width <= kMaxSide &&
                     header.height <= kMaxSide && header.bandRows > 0;
  if (!sized || bands != static_cast<uint64_t>((header.height + header.bandRows - 1) / header.bandRows) ||
      bytes.size() < kFixedHeaderBytes + 4 * bands) {
    problem = "its size or band count does not check out";
    return false;
  }
  header.firstBand = kFixedHeaderBytes + 4 * bands;
  size_t previous = header.firstBand;
  for (uint64_t band = 0; band < bands; ++band) {
    const auto end = static_cast<uint32_t>(GetLittleEndian(&bytes[kFixedHeaderBytes + 4 * band], 4));
    // Ends may not step back or pass the end of the bytes, since DecodeBand takes each band's
    // start from the end before it. An empty band gets through here and fails in DecodeBand, where
    // it fills no rows.
    if (end < previous || end > bytes.size()) {
      problem = "band " + std::to_string(band) + " lies outside the file";
      return false;
    }
    header.bandEnds.push_back(end);
    previous = end;
  }
  // Assigned only once all checks have passed, so a refused file leaves the caller's header
  // unchanged.
  out = std::move(header);
  return true;
}

bool TexelFile::MadeFrom(const Header& header, const std::vector<uint8_t>& source) {
  // The sizes are compared first, which spares hashing a PNG of another length.
  return header.sourceSize == source.size() && header.sourceFingerprint == Fingerprint(source);
}

// Needs a header that ReadHeader filled from these same `bytes`, as the band ends are not compared
// with the buffer again. On failure some of the band's rows may already be overwritten.
bool TexelFile::DecodeBand(const std::vector<uint8_t>& bytes, const Header& header, int band,
                           Texture& texture, std::string& problem) {
  if (band < 0 || band >= header.bands() || texture.width() != header.width ||
      texture.height() != header.height) {
    problem = "band " + std::to_string(band) + " does not belong to a texture of this size";
    return false;
  }
  const uint8_t* at = bytes.data() + (band == 0 ? header.firstBand : header.bandEnds[band - 1]);
  const uint8_t* end = bytes.data() + header.bandEnds[band];
  const int firstRow = band * header.bandRows;
  // The last band may be shorter: at height 130 with 64 rows to a band, band 2 starts at row 128
  // and has 2 rows.
  const int rows = std::min(header.bandRows, header.height - firstRow);
  Color32* out = texture.data() + static_cast<size_t>(firstRow) * header.width;
  Color32* const outEnd = out + static_cast<size_t>(rows) * header.width;
  while (at < end) {
    size_t code = 0;
    if (!GetVarint(at, end, code)) break;
    const size_t count = code >> 1;
    const bool run = code & 1;
    // A run stores one texel however long it is; a literal stores them all.
    const size_t stored = (run ? 1 : count) * sizeof(Color32);
    // Both limits are tested before anything is copied: the texels must fit the rows left, and the
    // stored bytes must lie within this band.
    if (count == 0 || count > static_cast<size_t>(outEnd - out) || stored > static_cast<size_t>(end - at))
      break;
    if (run) {
      Color32 texel;
      std::memcpy(&texel, at, sizeof(Color32));
      std::fill(out, out + count, texel);
    } else {
      std::memcpy(out, at, stored);
    }
    out += count;
    at += stored;
  }
  if (at == end && out == outEnd) return true;
  problem = "band " + std::to_string(band) + " does not fill its rows exactly";
  return false;
}

}  // namespace Engine
