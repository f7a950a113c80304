#include "tests/support/ContentFixture.h"

#include <fstream>
#include <random>

namespace Engine::Testing {

ContentFixture::ContentFixture() {
  std::random_device random;
  folder_ = std::filesystem::temp_directory_path() / ("sticker-room-content-" + std::to_string(random()));
  std::filesystem::create_directories(folder_);
  previous_ = &AssetDatabase::Current();
  assets_ = std::make_unique<AssetDatabase>(folder_);
  AssetDatabase::SetCurrent(assets_.get());
}

ContentFixture::~ContentFixture() {
  scene().Clear();
  AssetDatabase::SetCurrent(previous_);
  assets_.reset();
  std::error_code error;
  std::filesystem::remove_all(folder_, error);
}

void ContentFixture::WriteFile(const std::string& relativePath, const std::string& text) {
  const std::filesystem::path path = folder_ / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

bool ContentFixture::ErrorMentions(const std::string& part) const {
  for (const std::string& line : LogLines(LogLevel::Error)) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Engine::Testing
