// An asynchronous load: created by AssetDatabase::LoadAsync, advanced by the database once per frame
// and done on a later frame than the one that asked. Hold it (or poll isDone from a routine) until
// then; dropping it does not cancel the load.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine {

class AssetJob;

struct AssetReference {
  std::type_index type;
  std::string name;
};

class AssetRequestBase {
 public:
  AssetRequestBase(std::type_index type, std::string name);
  virtual ~AssetRequestBase();

  bool isDone() const { return done_; }
  float progress() const;  // 0 to 1
  const std::string& name() const { return name_; }
  std::shared_ptr<void> baseAsset() const { return asset_; }

 private:
  friend class AssetDatabase;

  std::type_index type_;
  std::string name_;
  std::shared_ptr<void> asset_;
  std::function<void(const std::shared_ptr<void>&)> onLoaded_;
  std::vector<AssetReference> dependencies_;
  std::vector<std::shared_ptr<void>> held_;  // loaded dependencies, kept until the asset is done
  std::set<std::pair<std::type_index, std::string>> expanded_;  // dependencies whose own were added
  std::unique_ptr<AssetJob> job_;  // the dependency being loaded in slices, if any
  size_t nextDependency_ = 0;
  bool dependenciesKnown_ = false;
  bool done_ = false;
  int startFrame_ = 0;
};

template <class T>
class AssetRequest final : public AssetRequestBase {
 public:
  using AssetRequestBase::AssetRequestBase;
  // None until done, and none when the load failed (the error is logged).
  std::shared_ptr<T> asset() const { return std::static_pointer_cast<T>(baseAsset()); }
};

}  // namespace Engine
