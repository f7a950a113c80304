// Base of everything loaded from the content folder by name: templates, textures, clips, data assets.
// Assets are shared (std::shared_ptr); the asset database keeps one copy per name and type and lets
// it go once nothing else holds it. Assets hold the assets they use, never the scene.
#pragma once

#include <string>

namespace Engine {

class Asset {
 public:
  Asset() = default;
  Asset(const Asset&) = default;
  Asset& operator=(const Asset&) = default;
  virtual ~Asset() = default;

  // The name it was loaded by ("Stickers/Cat"); empty for assets made in code.
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace Engine
