// The saved form of a list of integers: decimal int32 values joined with "," and no spaces ("0,3,5").
// Every list key of the save goes through these, so that the format lives in one place. Readers take
// at most kMaxParts parts of a text, so that a damaged value cannot fill memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class StoredList {
 public:
  // Far more than any list of the game holds (owned pens, pets, skins; a pack's entries).
  static constexpr size_t kMaxParts = 1024;

  static std::string Join(const std::vector<int32_t>& values);
  // The first `maxParts` parts between the commas, as written (an empty text gives one empty part).
  static std::vector<std::string> Split(const std::string& text, size_t maxParts = kMaxParts);
  // A whole part as a decimal int32; none for anything else (spaces, signs alone, overflow).
  static std::optional<int32_t> ParseInt(const std::string& part);
  // The first `maxParts` parts parsed; parts that are not int32, and every part beyond `maxParts`,
  // are left out and counted in `badParts` when given.
  static std::vector<int32_t> ParseInts(const std::string& text, int* badParts = nullptr,
                                        size_t maxParts = kMaxParts);
};
