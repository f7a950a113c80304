// The saved form of a list of integers: decimal int32 values joined with "," and no spaces ("0,3,5").
// Every list key of the save goes through these, so that the format lives in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class StoredList {
 public:
  static std::string Join(const std::vector<int32_t>& values);
  // The parts between the commas, as written (an empty text gives one empty part).
  static std::vector<std::string> Split(const std::string& text);
  // A whole part as a decimal int32; none for anything else (spaces, signs alone, overflow).
  static std::optional<int32_t> ParseInt(const std::string& part);
  // Every part parsed; parts that are not int32 are left out and counted in `badParts` when given.
  static std::vector<int32_t> ParseInts(const std::string& text, int* badParts = nullptr);
};
