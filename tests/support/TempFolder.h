// A fresh folder under the system's temporary folder for one test, removed when it goes. Its name is
// unique per process and test, so that parallel test runs and other checkouts never share one.
#pragma once

#include <filesystem>
#include <string>

namespace Engine::Testing {

class TempFolder {
 public:
  // `tag` names what the folder is for ("store", "content") in the folder's name.
  explicit TempFolder(const std::string& tag = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `text` into the file `name` inside the folder.
  void Write(const std::string& name, const std::string& text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace Engine::Testing
