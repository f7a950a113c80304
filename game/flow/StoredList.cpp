/*
 * Writes and reads comma-joined integer lists. ParseInts cuts the text with Split, converts each
 * part with ParseInt, and uses AfterParts to count what lies past the bound without copying it.
 */
#include "game/flow/StoredList.h"

#include <algorithm>
#include <charconv>

namespace {

// Where the part after the first `parts` parts begins; npos when the text has no more.
size_t AfterParts(const std::string& text, size_t parts) {
  size_t start = 0;
  for (size_t i = 0; i < parts; ++i) {
    const size_t comma = text.find(',', start);
    // Too few commas means nothing lies beyond: for 2 parts, "1,2" gives npos and "1,2,3" gives 4.
    if (comma == std::string::npos) return std::string::npos;
    start = comma + 1;
  }
  return start;
}

}  // namespace

std::string StoredList::Join(const std::vector<int32_t>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

std::vector<std::string> StoredList::Split(const std::string& text, size_t maxParts) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (parts.size() < maxParts) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
  return parts;
}

std::optional<int32_t> StoredList::ParseInt(const std::string& part) {
  int32_t value = 0;
  const char* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12a" yields 12 with `stop` before
  // the "a"; comparing with `end` rejects it.
  if (error != std::errc() || stop != end || part.empty()) return std::nullopt;
  return value;
}

// "1,x,3,4" with maxParts 2 gives {1} and 3 bad parts: the "x" and the two beyond. An empty text
// gives no values and 1 bad part.
std::vector<int32_t> StoredList::ParseInts(const std::string& text, int* badParts, size_t maxParts) {
  std::vector<int32_t> values;
  int bad = 0;
  for (const std::string& part : Split(text, maxParts)) {
    if (const auto value = ParseInt(part)) {
      values.push_back(*value);
    } else {
      ++bad;
    }
  }
  // The parts beyond the bound are counted, not copied: one for each comma after it, and the last.
  if (const size_t beyond = AfterParts(text, maxParts); beyond != std::string::npos)
    bad +=
        static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(beyond), text.end(), ',')) + 1;
  if (badParts) *badParts = bad;
  return values;
}
