// A headless engine whose content folder is a fresh temporary folder that each test fills with the
// files it needs (templates, scenes, data assets, clips). The folder is removed afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace Engine::Testing {

class ContentFixture : public EngineFixture {
 protected:
  ContentFixture();
  ~ContentFixture() override;

  // Writes `text` to <content>/<relativePath>, creating folders.
  void WriteFile(const std::string& relativePath, const std::string& text);
  const std::filesystem::path& contentFolder() const { return folder_.path(); }
  AssetDatabase& assets() { return *assets_; }

 private:
  TempFolder folder_{"content"};
  std::unique_ptr<AssetDatabase> assets_;
  AssetDatabase* previous_ = nullptr;
};

}  // namespace Engine::Testing
