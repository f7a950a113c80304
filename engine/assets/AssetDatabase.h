// Loads assets by name from the content folder: typed, at once or asynchronously, one shared copy per
// name and type (any type with a registered loader, shared through std::shared_ptr), and lets go of
// what nothing references. The runtime owns the database of a run and
// makes it Current(); each asset type registers once how its file is read. Names are checked before
// any file is touched (see AssetName.h). Main thread only.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetJob.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/DataAsset.h"

namespace Engine {

class AssetDatabase;

// One file of the content folder about to be read as an asset.
struct AssetFile {
  std::string name;            // "Stickers/Cat"
  std::filesystem::path path;  // <content>/Stickers/Cat.template.json
};

struct AssetLoader {
  std::string kind;       // for messages: "template", "texture"
  std::string extension;  // appended to the name: ".template.json", ".png"
  // Reads the file; on failure logs an error that names the file and returns none.
  std::function<std::shared_ptr<void>(AssetDatabase&, const AssetFile&)> load;
  // Optional: what the file refers to, so that an asynchronous load spreads them over frames.
  std::function<std::vector<AssetReference>(AssetDatabase&, const AssetFile&)> dependencies;
  // Optional: the same load in bounded slices, which an asynchronous load steps over frames.
  std::function<std::unique_ptr<AssetJob>(AssetDatabase&, const AssetFile&)> begin = nullptr;
  // Set by RegisterLoader for Asset types: gives a loaded asset its name.
  std::function<void(void* asset, const std::string& name)> nameAsset = nullptr;
  // Other files the same asset may come from (".wav" beside ".ogg"), tried after `extension`.
  std::vector<std::string> otherExtensions = {};
};

class AssetDatabase {
 public:
  // Registers the engine's own asset types.
  explicit AssetDatabase(std::filesystem::path contentFolder);
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  const std::filesystem::path& contentFolder() const { return folder_; }
  // A second folder laid out as the content folder (the player's imported stickers): a name with no
  // file in the content folder is looked up there. The content folder always wins, so nothing there
  // can be replaced; Names lists the content folder only.
  void SetPlayerFolder(std::filesystem::path folder) { playerFolder_ = std::move(folder); }

  // The loader's result must be a std::shared_ptr<T> (as void); an Asset gets its name set here.
  template <class T>
  void RegisterLoader(AssetLoader loader) {
    if constexpr (std::is_base_of_v<Asset, T>) {
      loader.nameAsset = [](void* asset, const std::string& name) { static_cast<T*>(asset)->SetName(name); };
    }
    loaders_[typeid(T)] = std::move(loader);
  }

  // The asset at `name` at once; none, with an error naming it, if the name is refused or has no asset.
  template <class T>
  std::shared_ptr<T> Load(const std::string& name) {
    return Cast<T>(Load(KeyOf<T>(), name));
  }
  std::shared_ptr<void> Load(std::type_index type, const std::string& name);

  // Starts loading `name`; the request is done on a later frame, and `onLoaded` (if given) is called
  // then, at the start of that frame, with the asset or none.
  template <class T>
  std::shared_ptr<AssetRequest<T>> LoadAsync(const std::string& name,
                                             std::function<void(std::shared_ptr<T>)> onLoaded = {}) {
    auto request = std::make_shared<AssetRequest<T>>(KeyOf<T>(), name);
    if (onLoaded) {
      request->onLoaded_ = [onLoaded](const std::shared_ptr<void>& asset) { onLoaded(Cast<T>(asset)); };
    }
    Queue(request);
    return request;
  }

  // True when `name` is a valid name with a file of this type (or already loaded); logs nothing.
  template <class T>
  bool Exists(const std::string& name) const {
    return Exists(KeyOf<T>(), name);
  }
  bool Exists(std::type_index type, const std::string& name) const;
  // Every name of this type in the content folder, sorted (the content check walks them).
  std::vector<std::string> Names(std::type_index type) const;
  // Every type with a loader.
  std::vector<std::type_index> types() const;
  // The kind named when the type's loader was registered ("texture"), for messages.
  std::string KindOf(std::type_index type) const;

  // Advances the asynchronous loads; the runtime calls it once at the start of every frame. Works
  // for about the frame budget of wall-clock time, and always at least one step. A step is one
  // bounded slice: a small file read whole, or a slice of a large one (a texture's file part by part).
  void Poll();
  // Milliseconds of loading work per frame (default 4; 0: one step a frame).
  void SetFrameBudget(double milliseconds) { budgetMs_ = milliseconds; }
  // Exactly `steps` steps a frame whatever they cost, so that a load ends in the same frame on every
  // machine (recorded and replayed runs); 0: the wall-clock budget above.
  void SetStepsPerFrame(int steps) { stepsPerFrame_ = steps; }
  // How many steps the last Poll took.
  int lastPollSteps() const { return lastPollSteps_; }
  bool loading() const { return !requests_.empty(); }
  // Drops every asset that only the database still holds; returns how many went.
  int UnloadUnusedAssets();
  // The same at the end of this frame, after its destruction: what objects destroyed in this frame
  // held (a finished level's sticker and its textures) goes with them rather than at the next unload.
  void UnloadUnusedAssetsAtFrameEnd() { unloadAtFrameEnd_ = true; }
  // Does the unload asked for in this frame; the runtime calls it once the frame's objects are gone.
  void EndFrame();
  size_t loadedCount() const { return cache_.size(); }

  static AssetDatabase& Current();
  static void SetCurrent(AssetDatabase* database);

 private:
  // The poll that began at `start` has done its share of the frame.
  bool BudgetSpent(std::chrono::steady_clock::time_point start) const;
  template <class T>
  static std::type_index KeyOf() {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return typeid(DataAsset);
    } else {
      return typeid(T);
    }
  }
  template <class T>
  static std::shared_ptr<T> Cast(const std::shared_ptr<void>& asset) {
    if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_same_v<DataAsset, T>) {
      auto data = std::static_pointer_cast<DataAsset>(asset);
      auto typed = std::dynamic_pointer_cast<T>(data);
      if (data && !typed) ReportWrongDataType(data->name());
      return typed;
    } else {
      return std::static_pointer_cast<T>(asset);
    }
  }
  static void ReportWrongDataType(const std::string& name);
  const AssetLoader* LoaderFor(std::type_index type) const;
  bool FindFile(const AssetLoader& loader, const std::string& name, AssetFile& file) const;
  // The loader of a load that must read its file; none when the asset is cached (in `cached`) or the
  // name cannot be loaded (the error is logged).
  const AssetLoader* LoaderToRead(std::type_index type, const std::string& name,
                                  std::shared_ptr<void>& cached, AssetFile& file);
  std::shared_ptr<void> Read(const AssetLoader& loader, std::type_index type, const AssetFile& file);
  // Keeps a freshly loaded asset, unless a copy was cached meanwhile: that one stays the shared one.
  std::shared_ptr<void> Store(const AssetLoader& loader, std::type_index type, const AssetFile& file,
                              std::shared_ptr<void> asset);
  void Queue(std::shared_ptr<AssetRequestBase> request);
  void StepRequest(AssetRequestBase& request);
  bool ExpandDependency(AssetRequestBase& request);
  void StepDependency(AssetRequestBase& request);
  void Finish(AssetRequestBase& request);

  std::filesystem::path folder_;
  std::filesystem::path playerFolder_;
  double budgetMs_ = 4;
  int stepsPerFrame_ = 0;
  bool unloadAtFrameEnd_ = false;
  int lastPollSteps_ = 0;
  std::map<std::type_index, AssetLoader> loaders_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache_;
  std::vector<std::shared_ptr<AssetRequestBase>> requests_;
  std::set<std::pair<std::type_index, std::string>> loading_;  // guards against a file including itself
};

}  // namespace Engine
