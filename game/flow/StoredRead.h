// Reads of the saved game that check what they find. A value of another type than its key's, or a
// number outside what its reader can use, is a warning that names the key; it reads as the nearest
// usable value (a count saved as the text "30" is still 30). Nothing is written back: the stored value
// stays as it is until the game saves that key again. Stateless; reads KeyValueStore::Current().
#pragma once

#include <cstdint>
#include <string>

class StoredRead {
 public:
  // The largest saved count a reader takes (levels played, gifts): far beyond any real play, and far
  // enough below int32's end that counting on from it, and the level number (count + 1), never overflow.
  static constexpr int32_t kMaxCount = 1'000'000'000;

  // The int32 under `key`; `absent` when there is none. A whole number saved as text or as a float
  // is taken; any other value of another type reads as `absent`. A number outside [min, max] reads as
  // the nearest bound.
  static int32_t Int(const std::string& key, int32_t absent, int32_t min = INT32_MIN,
                     int32_t max = INT32_MAX);
  // A saved boolean: true for 1 only. Absent reads as false; anything but 0 or 1 warns and is false.
  static bool Flag(const std::string& key);
  // The text under `key`; `absent` when there is none, or (with a warning) when it holds a number.
  static std::string Text(const std::string& key, const std::string& absent);
  // A saved text as a line of the log may show it: quoted, and cut after 40 characters with its length
  // (a damaged value can be megabytes long).
  static std::string Quoted(const std::string& text);
};
