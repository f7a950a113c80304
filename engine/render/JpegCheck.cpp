#include "engine/render/JpegCheck.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr uint8_t kDht = 0xC4, kSos = 0xDA, kEoi = 0xD9;

struct Tables {
  bool defined[2][4] = {};  // [DC 0 / AC 1][table 0 to 3]
};

// The tables of one DHT segment's payload; false when one holds more codes than a table can.
bool ReadDht(const uint8_t* p, size_t length, Tables& tables) {
  size_t at = 0;
  while (at + 17 <= length) {
    const int kind = p[at] >> 4, slot = p[at] & 15;
    int codes = 0;
    for (int i = 1; i <= 16; ++i) codes += p[at + i];
    if (kind > 1 || slot > 3 || codes > 256) return false;
    tables.defined[kind][slot] = true;
    at += 17 + codes;
  }
  return true;
}

// True when every table the scan header uses was defined before it.
bool ScanTablesDefined(const uint8_t* p, size_t length, const Tables& tables) {
  if (length < 1) return false;
  const size_t components = p[0];
  if (length < 1 + 2 * components + 3) return false;
  const int start = p[1 + 2 * components];  // the first coefficient: 0 for a DC scan
  const int end = p[2 + 2 * components];
  for (size_t c = 0; c < components; ++c) {
    const uint8_t selectors = p[2 + 2 * c];
    if (start == 0 && !tables.defined[0][(selectors >> 4) & 3]) return false;
    if (end > 0 && !tables.defined[1][selectors & 3]) return false;
  }
  return true;
}

}  // namespace

std::string JpegTablesProblem(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8) return {};
  Tables tables;
  size_t at = 2;
  while (at + 1 < bytes.size()) {
    // The decoder skips anything up to the next marker, fill bytes and coded data alike.
    if (bytes[at] != 0xFF || bytes[at + 1] == 0xFF || bytes[at + 1] == 0x00 ||
        (bytes[at + 1] >= 0xD0 && bytes[at + 1] <= 0xD7)) {
      ++at;
      continue;
    }
    const uint8_t marker = bytes[at + 1];
    if (marker == kEoi) break;
    if (at + 4 > bytes.size()) break;
    const size_t length = (size_t{bytes[at + 2]} << 8 | bytes[at + 3]);
    if (length < 2) return "a segment shorter than its own length";
    const size_t payload = std::min(length - 2, bytes.size() - (at + 4));
    if (marker == kDht && !ReadDht(&bytes[at + 4], payload, tables)) return "a damaged Huffman table";
    if (marker == kSos && !ScanTablesDefined(&bytes[at + 4], payload, tables)) {
      return "a scan that uses a Huffman table the file does not define";
    }
    at += 2 + length;
  }
  return {};
}

}  // namespace Engine
