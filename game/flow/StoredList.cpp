#include "game/flow/StoredList.h"

#include <charconv>

std::string StoredList::Join(const std::vector<int32_t>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

std::vector<std::string> StoredList::Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return parts;
    start = comma + 1;
  }
}

std::optional<int32_t> StoredList::ParseInt(const std::string& part) {
  int32_t value = 0;
  const char* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, value);
  if (error != std::errc() || stop != end || part.empty()) return std::nullopt;
  return value;
}

std::vector<int32_t> StoredList::ParseInts(const std::string& text, int* badParts) {
  std::vector<int32_t> values;
  if (badParts) *badParts = 0;
  for (const std::string& part : Split(text)) {
    if (const auto value = ParseInt(part)) {
      values.push_back(*value);
    } else if (badParts) {
      ++*badParts;
    }
  }
  return values;
}
