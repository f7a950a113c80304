/*
 * Makes an asset database over a temporary folder the current one for the length of a test, then
 * puts the previous one back.
 */
#include "tests/support/ContentFixture.h"

#include <fstream>

namespace Engine::Testing {

ContentFixture::ContentFixture() {
  previous_ = &AssetDatabase::Current();
  assets_ = std::make_unique<AssetDatabase>(folder_.path());
  AssetDatabase::SetCurrent(assets_.get());
}

ContentFixture::~ContentFixture() {
  // The scene is emptied while the database its objects may use is still current and alive.
  scene().Clear();
  AssetDatabase::SetCurrent(previous_);
  assets_.reset();
}

void ContentFixture::WriteFile(const std::string& relativePath, const std::string& text) {
  const std::filesystem::path path = folder_.path() / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace Engine::Testing
