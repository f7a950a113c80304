/*
 * Turns ColoringData into bytes and back. Encode writes a header, the part colours, the texel
 * count of each part and the mask as runs, and DecodeInto reads the same fields in the same order,
 * so the two must change together. Reading goes through one Reader whose `failed` flag gathers
 * every read past the end. Decode fills a local object and hands it over only when no fault text
 * came back. Load and Save add the disk access, and Register makes Load the asset database's
 * loader.
 */
#include "game/coloring/ColoringDataFile.h"

#include <cstring>
#include <fstream>

#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace {

constexpr char kMagic[4] = {'S', 'R', 'C', 'D'};
// Decode accepts this exact number alone, so raising it makes every file baked before unreadable
// until its sticker is baked again.
constexpr uint32_t kVersion = 1;
// Bounds what a damaged header can make the decoder allocate: at most 4096 × 4096 = 16,777,216
// mask bytes.
constexpr uint32_t kMaxSide = 4096;

class Writer {
 public:
  std::vector<uint8_t> bytes;
  void U32(uint32_t v) {
    // Shifting puts the low byte first whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC
  // 0x02, and a length under 128 takes one byte.
  void VarUint(uint32_t v) {
    for (; v >= 0x80; v >>= 7) bytes.push_back(static_cast<uint8_t>(v | 0x80));
    bytes.push_back(static_cast<uint8_t>(v));
  }
};

// Reads past the end yield zeros and set `failed`, so that every field can be read without checks
// and the whole file judged once.
class Reader {
 public:
  // Keeps a reference, so the byte vector must outlive the reader.
  explicit Reader(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
  bool failed = false;
  bool AtEnd() const { return at == bytes.size(); }
  uint8_t U8() {
    if (at >= bytes.size()) return failed = true, 0;
    return bytes[at++];
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(U8()) << (8 * i);
    return v;
  }
  float F32() {
    const uint32_t v = U32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }
  uint32_t VarUint() {
    uint32_t v = 0;
    // Five bytes carry 32 bits, so a fifth that still asks for more marks the data as bad. Past
    // the end U8 gives 0, which has no top bit and ends the loop at once.
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t b = U8();
      v |= static_cast<uint32_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    failed = true;
    return 0;
  }

 private:
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
};

// Joins neighbouring equal owners in mask order, across row ends too: 0 0 2 2 2 1 becomes (0,2)
// (2,3) (1,1). The run count goes first because the runs have no end mark.
void EncodeRuns(const std::vector<uint8_t>& mask, Writer& out) {
  std::vector<std::pair<uint8_t, uint32_t>> runs;
  for (uint8_t owner : mask) {
    if (runs.empty() || runs.back().first != owner) runs.push_back({owner, 0});
    ++runs.back().second;
  }
  out.U32(static_cast<uint32_t>(runs.size()));
  for (const auto& [owner, length] : runs) {
    out.bytes.push_back(owner);
    out.VarUint(length);
  }
}

// The mask from its runs; empty text when it checks out, else what is wrong.
std::string DecodeRuns(Reader& in, size_t texels, uint32_t parts, std::vector<uint8_t>& mask,
                       std::vector<int32_t>& counted) {
  const uint32_t runCount = in.U32();
  // A run covers at least one texel, so a larger count cannot be true; refusing it here also
  // bounds the loop.
  if (runCount > texels) return "more runs than texels";
  mask.reserve(texels);
  counted.assign(parts, 0);
  for (uint32_t r = 0; r < runCount && !in.failed; ++r) {
    const uint8_t owner = in.U8();
    const uint32_t length = in.VarUint();
    // Zeros read past the end would look like an empty run. Leaving the loop without a fault text
    // lets DecodeInto report the file as cut short instead.
    if (in.failed) break;
    if (owner > parts)
      return "a texel belongs to part " + std::to_string(owner) + " of " + std::to_string(parts);
    // The mask never grows beyond `texels`, so this unsigned subtraction cannot wrap; once the
    // mask is full it gives 0 and any further run is refused.
    if (length == 0 || length > texels - mask.size()) return "the mask runs do not add up to its size";
    mask.insert(mask.end(), length, owner);
    // Owner 0 means no part and is not counted; owner 3 adds to counted[2].
    if (owner != 0) counted[owner - 1] += static_cast<int32_t>(length);
  }
  if (!in.failed && mask.size() != texels) return "the mask runs do not add up to its size";
  return {};
}

std::string DecodeInto(const std::vector<uint8_t>& bytes, ColoringData& out) {
  Reader in(bytes);
  bool isColoringFile = true;
  // The read stands left of the &&, so all four bytes are consumed even after a mismatch. An empty
  // file reads as zeros and fails here.
  for (char expected : kMagic) isColoringFile = in.U8() == static_cast<uint8_t>(expected) && isColoringFile;
  if (!isColoringFile) return "it is not a colouring data file";
  if (const uint32_t version = in.U32(); version != kVersion)
    return "it has version " + std::to_string(version);
  const uint32_t width = in.U32(), height = in.U32(), parts = in.U32();
  // Checked before anything is sized from these numbers, as is the part count below.
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
    return "its mask size is out of range";
  if (parts == 0 || parts > ColoringData::kMaxParts)
    return "its part count " + std::to_string(parts) + " is not 1 to 255";
  std::vector<Engine::Color> colors(parts);
  for (Engine::Color& c : colors) {
    for (float* channel : {&c.r, &c.g, &c.b, &c.a}) *channel = in.F32();
  }
  std::vector<int32_t> partPixels(parts);
  for (int32_t& p : partPixels) p = static_cast<int32_t>(in.U32());
  std::vector<uint8_t> mask;
  std::vector<int32_t> counted;
  if (std::string fault = DecodeRuns(in, size_t{width} * height, parts, mask, counted); !fault.empty())
    return fault;
  // `failed` is asked first because a file that is cut short also stands at its end.
  if (in.failed || !in.AtEnd()) return in.failed ? "it is cut short" : "it has bytes after its end";
  // The counts are stored as well as derivable, which makes them a check on the runs: a changed
  // owner byte can leave the total right but not the counts.
  if (counted != partPixels) return "its part pixel counts do not match its mask";
  out.SetBaked(static_cast<int>(width), static_cast<int>(height), std::move(mask), std::move(partPixels),
               std::move(colors));
  return {};
}

}  // namespace

std::vector<uint8_t> ColoringDataFile::Encode(const ColoringData& data) {
  Writer out;
  out.bytes.insert(out.bytes.end(), kMagic, kMagic + 4);
  out.U32(kVersion);
  out.U32(static_cast<uint32_t>(data.MaskWidth()));
  out.U32(static_cast<uint32_t>(data.MaskHeight()));
  out.U32(static_cast<uint32_t>(data.PartsCount()));
  for (int part = 0; part < data.PartsCount(); ++part) {
    // A part without a colour is written as white, since the reader expects four floats for each
    // part.
    const Engine::Color c =
        part < static_cast<int>(data.PartColors().size()) ? data.PartColors()[part] : Engine::kWhite;
    for (float channel : {c.r, c.g, c.b, c.a}) out.F32(channel);
  }
  // No length is written: the reader takes as many counts as there are parts, so this vector must
  // hold exactly one per part.
  for (int32_t pixels : data.MaskPartPixels) out.U32(static_cast<uint32_t>(pixels));
  EncodeRuns(data.MaskData, out);
  return out.bytes;
}

bool ColoringDataFile::Decode(const std::vector<uint8_t>& bytes, const std::string& name, ColoringData& out) {
  ColoringData decoded;
  if (const std::string fault = DecodeInto(bytes, decoded); !fault.empty()) {
    Engine::Log::Error("Colouring data '" + name + "' is refused because " + fault +
                       ": re-bake the sticker (the build does it when its drawing changes)");
    return false;
  }
  // Reached only without a fault, which is what keeps `out` untouched on refusal.
  out = std::move(decoded);
  return true;
}

std::shared_ptr<ColoringData> ColoringDataFile::Load(const std::filesystem::path& path) {
  std::vector<uint8_t> bytes;
  if (!Engine::ReadFileBytes(path, bytes)) {
    Engine::Log::Error("Colouring data '" + path.string() +
                       "' could not be opened: check that the sticker was baked");
    return nullptr;
  }
  auto data = std::make_shared<ColoringData>();
  // Decode has already logged the reason, so a refusal only becomes null here.
  return Decode(bytes, path.string(), *data) ? data : nullptr;
}

bool ColoringDataFile::Save(const ColoringData& data, const std::filesystem::path& path) {
  const std::vector<uint8_t> bytes = Encode(data);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state, so this one test also catches a path that
  // could not be opened.
  if (file) return true;
  Engine::Log::Error("Colouring data could not be written to '" + path.string() +
                     "': check that the folder is writable");
  return false;
}

void ColoringDataFile::Register(Engine::AssetDatabase& assets) {
  assets.RegisterLoader<ColoringData>(
      {"colouring data",
       kExtension,
       [](Engine::AssetDatabase&, const Engine::AssetFile& file) -> std::shared_ptr<Engine::Asset> {
         return Load(file.path);
       },
       {}});
}
