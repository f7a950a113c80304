/*
 * Wraps several whole-file readers in one signature that returns a bool, so that the same bad
 * paths can be tried on each. One test hands every reader a folder and a missing name and expects
 * a plain false with no exception. The other writes a large file and checks that it comes back
 * complete, both as raw bytes and as parsed JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/FileBytes.h"
#include "engine/serialize/JsonFile.h"
#include "engine/ui/Font.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {
namespace {

// Every whole-file reader of the engine, with whether it read the file.
struct Reader {
  const char* name;
  std::function<bool(const std::filesystem::path&)> read;
};

const std::vector<Reader>& Readers() {
  static const std::vector<Reader> readers = {
      {"ReadFileBytes",
       [](const std::filesystem::path& p) {
         std::vector<uint8_t> bytes;
         return ReadFileBytes(p, bytes);
       }},
      {"ReadWholeFile",
       [](const std::filesystem::path& p) {
         std::string text;
         return ReadWholeFile(p, text);
       }},
      {"ReadJsonFile",
       [](const std::filesystem::path& p) {
         nlohmann::json json;
         std::string error;
         return ReadJsonFile(p, json, error);
       }},
      {"Font::Load", [](const std::filesystem::path& p) { return Font::Load(p) != nullptr; }},
  };
  return readers;
}

// A folder opens as a stream on Linux and fails on its first read: libstdc++ throws from there.
TEST(FileReadingTest, AFolderOrAMissingFileIsRefusedWithoutThrowing) {
  TempFolder folder("reading");
  std::filesystem::create_directories(folder.path() / "save.json");
  for (const Reader& reader : Readers()) {
    for (const char* name : {"save.json", "missing.json"}) {
      // Starts true, so that a reader that throws before the assignment fails the check for false
      // as well.
      bool read = true;
      EXPECT_NO_THROW(read = reader.read(folder.path() / name)) << reader.name << " " << name;
      EXPECT_FALSE(read) << reader.name << " " << name;
    }
  }
}

TEST(FileReadingTest, AFileIsReadWhole) {
  TempFolder folder("reading");
  const std::string text(1 << 20, 'x');
  // The quotes make the text one valid JSON string: the file holds 1048576 + 2 bytes, and the
  // parsed value is back to 1048576 characters.
  folder.Write("big.json", "\"" + text + "\"");
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadFileBytes(folder.path() / "big.json", bytes));
  EXPECT_EQ(bytes.size(), text.size() + 2);
  nlohmann::json json;
  std::string error;
  ASSERT_TRUE(ReadJsonFile(folder.path() / "big.json", json, error)) << error;
  EXPECT_EQ(json.get<std::string>(), text);
}

}  // namespace
}  // namespace Engine::Testing
