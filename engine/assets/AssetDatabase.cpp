#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/AssetName.h"
#include "engine/assets/EngineAssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

AssetDatabase* current = nullptr;

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<std::string> ExtensionsOf(const AssetLoader& loader) {
  std::vector<std::string> all{loader.extension};
  all.insert(all.end(), loader.otherExtensions.begin(), loader.otherExtensions.end());
  return all;
}

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path contentFolder) : folder_(std::move(contentFolder)) {
  RegisterEngineAssetTypes(*this);
}

const AssetLoader* AssetDatabase::LoaderFor(std::type_index type) const {
  const auto found = loaders_.find(type);
  return found == loaders_.end() ? nullptr : &found->second;
}

// The content folder's file before the player folder's, for each of the loader's extensions in turn;
// false with the content folder's file of the first extension when there is none, so that messages
// name it. Each probe is a look-up on the disk (in the browser, a walk of its file tree in script).
bool AssetDatabase::FindFile(const AssetLoader& loader, const std::string& name, AssetFile& file) const {
  std::error_code error;
  for (const std::string& extension : ExtensionsOf(loader)) {
    for (const std::filesystem::path* folder : {&folder_, &playerFolder_}) {
      if (folder->empty()) continue;
      std::filesystem::path path = *folder / (name + extension);
      if (std::filesystem::is_regular_file(path, error)) {
        file = {name, std::move(path)};
        return true;
      }
    }
  }
  file = {name, folder_ / (name + loader.extension)};
  return false;
}

std::vector<std::type_index> AssetDatabase::types() const {
  std::vector<std::type_index> all;
  for (const auto& [type, loader] : loaders_) all.push_back(type);
  return all;
}

std::string AssetDatabase::KindOf(std::type_index type) const {
  const AssetLoader* loader = LoaderFor(type);
  return loader ? loader->kind : std::string("asset of an unregistered type");
}

std::shared_ptr<void> AssetDatabase::Load(std::type_index type, const std::string& name) {
  std::shared_ptr<void> cached;
  AssetFile file;
  const AssetLoader* loader = LoaderToRead(type, name, cached, file);
  return loader ? Read(*loader, type, file) : cached;
}

const AssetLoader* AssetDatabase::LoaderToRead(std::type_index type, const std::string& name,
                                               std::shared_ptr<void>& cached, AssetFile& file) {
  const AssetLoader* loader = LoaderFor(type);
  if (!loader) {
    Log::Error("Cannot load '" + name + "': its type has no loader; register one with RegisterLoader");
    return nullptr;
  }
  if (const std::string problem = AssetNameProblem(name); !problem.empty()) {
    Log::Error("Refused the " + loader->kind + " name '" + name + "': " + problem);
    return nullptr;
  }
  if (const auto found = cache_.find({type, name}); found != cache_.end()) {
    cached = found->second;
    return nullptr;
  }
  const bool found = FindFile(*loader, name, file);
  if (loading_.count({type, name})) {
    Log::Error("The " + loader->kind + " '" + name +
               "' refers to itself (directly or through others): check " + file.path.string());
    return nullptr;
  }
  if (!found) {
    Log::Error("No " + loader->kind + " at '" + name + "' (looked for " + file.path.string() + "): check " +
               file.path.parent_path().string());
    return nullptr;
  }
  return loader;
}

std::shared_ptr<void> AssetDatabase::Read(const AssetLoader& loader, std::type_index type,
                                          const AssetFile& file) {
  loading_.insert({type, file.name});
  std::shared_ptr<void> asset = loader.load(*this, file);
  loading_.erase({type, file.name});
  return Store(loader, type, file, std::move(asset));
}

std::shared_ptr<void> AssetDatabase::Store(const AssetLoader& loader, std::type_index type,
                                           const AssetFile& file, std::shared_ptr<void> asset) {
  if (!asset) return nullptr;
  const auto [slot, added] = cache_.emplace(std::make_pair(type, file.name), asset);
  if (added && loader.nameAsset) loader.nameAsset(asset.get(), file.name);
  return slot->second;
}

bool AssetDatabase::Exists(std::type_index type, const std::string& name) const {
  const AssetLoader* loader = LoaderFor(type);
  if (!loader || !AssetNameProblem(name).empty()) return false;
  // A loaded asset came from its file: a scene names the same picture many times over, and each would
  // look on the disk again.
  if (cache_.count({type, name})) return true;
  AssetFile file;
  return FindFile(*loader, name, file);
}

std::vector<std::string> AssetDatabase::Names(std::type_index type) const {
  std::vector<std::string> names;
  const AssetLoader* loader = LoaderFor(type);
  std::error_code error;
  if (!loader || !std::filesystem::is_directory(folder_, error)) return names;
  // Stepped with an error code: the range-for's increment throws at a folder it cannot read.
  for (auto entry = std::filesystem::recursive_directory_iterator(folder_, error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    const std::string relative = entry->path().lexically_relative(folder_).generic_string();
    std::error_code unreadable;  // one entry that cannot be examined does not end the walk
    if (!entry->is_regular_file(unreadable)) continue;
    for (const std::string& extension : ExtensionsOf(*loader)) {
      if (!EndsWith(relative, extension)) continue;
      names.push_back(relative.substr(0, relative.size() - extension.size()));
      break;
    }
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

void AssetDatabase::Queue(std::shared_ptr<AssetRequestBase> request) {
  request->startFrame_ = Time::frameCount();
  requests_.push_back(std::move(request));
}

void AssetDatabase::StepRequest(AssetRequestBase& request) {
  if (!request.dependenciesKnown_) {
    request.dependenciesKnown_ = true;
    const AssetLoader* loader = LoaderFor(request.type_);
    AssetFile file;
    if (!loader || !AssetNameProblem(request.name_).empty() || !FindFile(*loader, request.name_, file))
      return;
    if (loader->dependencies) request.dependencies_ = loader->dependencies(*this, file);
    // An asset whose loader works in slices is read in slices itself too, as the last dependency, so
    // that the final load finds it cached.
    if (loader->begin) request.dependencies_.push_back({request.type_, request.name_});
    return;
  }
  if (request.nextDependency_ < request.dependencies_.size() && !request.job_ && ExpandDependency(request))
    return;
  if (request.nextDependency_ < request.dependencies_.size()) return StepDependency(request);
  Finish(request);
}

// Loads the next dependency into the cache (held by the request), so that the final load finds it at
// once: whole in this step, or one slice of it when its loader works in slices.
void AssetDatabase::StepDependency(AssetRequestBase& request) {
  const AssetReference& dependency = request.dependencies_[request.nextDependency_];
  std::shared_ptr<void> asset;
  AssetFile file;
  const AssetLoader* loader =
      request.job_ ? LoaderFor(dependency.type) : LoaderToRead(dependency.type, dependency.name, asset, file);
  if (loader && !loader->begin) {
    asset = Read(*loader, dependency.type, file);
  } else if (loader) {
    if (!request.job_) request.job_ = loader->begin(*this, file);
    if (!request.job_->Step()) return;
    asset = Store(*loader, dependency.type, {dependency.name, {}}, request.job_->Result());
    request.job_.reset();
  }
  ++request.nextDependency_;
  if (asset) request.held_.push_back(std::move(asset));
}

bool AssetDatabase::ExpandDependency(AssetRequestBase& request) {
  const AssetReference& next = request.dependencies_[request.nextDependency_];
  const AssetLoader* loader = LoaderFor(next.type);
  AssetFile file;
  if (!loader || !loader->dependencies || cache_.count({next.type, next.name}) ||
      !request.expanded_.insert({next.type, next.name}).second || !AssetNameProblem(next.name).empty() ||
      !FindFile(*loader, next.name, file)) {
    return false;
  }
  // What a dependency uses (a material's textures) is loaded before it, each in a step of its own.
  std::vector<AssetReference> inner = loader->dependencies(*this, file);
  const auto at = request.dependencies_.begin() + static_cast<std::ptrdiff_t>(request.nextDependency_);
  request.dependencies_.insert(at, inner.begin(), inner.end());
  return !inner.empty();
}

void AssetDatabase::Finish(AssetRequestBase& request) {
  request.asset_ = Load(request.type_, request.name_);
  request.held_.clear();
  request.done_ = true;
  if (request.onLoaded_) request.onLoaded_(request.asset_);
}

bool AssetDatabase::BudgetSpent(std::chrono::steady_clock::time_point start) const {
  if (stepsPerFrame_ > 0) return lastPollSteps_ >= stepsPerFrame_;
  const auto elapsed = std::chrono::steady_clock::now() - start;
  return lastPollSteps_ > 0 && std::chrono::duration<double, std::milli>(elapsed).count() >= budgetMs_;
}

void AssetDatabase::Poll() {
  const auto start = std::chrono::steady_clock::now();
  const int frame = Time::frameCount();
  // Requests made during this poll (by a callback) wait for the next frame.
  std::vector<std::shared_ptr<AssetRequestBase>> active;
  for (const auto& request : requests_) {
    if (request->startFrame_ != frame) active.push_back(request);
  }
  lastPollSteps_ = 0;
  for (const auto& request : active) {
    while (!request->done_) {
      if (BudgetSpent(start)) break;
      StepRequest(*request);
      ++lastPollSteps_;
    }
  }
  std::erase_if(requests_, [](const auto& request) { return request->done_; });
}

int AssetDatabase::UnloadUnusedAssets() {
  int unloaded = 0;
  // An asset freed can free what it held (a template's textures), so repeat until nothing goes.
  for (bool again = true; again;) {
    again = false;
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.use_count() == 1) {
        it = cache_.erase(it);
        ++unloaded;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return unloaded;
}

void AssetDatabase::EndFrame() {
  if (!unloadAtFrameEnd_) return;
  unloadAtFrameEnd_ = false;
  UnloadUnusedAssets();
}

void AssetDatabase::ReportWrongDataType(const std::string& name) {
  Log::Error("The data asset '" + name + "' is not of the type asked for: check its \"type\"");
}

AssetDatabase& AssetDatabase::Current() {
  if (!current) {
    static AssetDatabase fallback("content");
    return fallback;
  }
  return *current;
}

void AssetDatabase::SetCurrent(AssetDatabase* database) {
  current = database;
}

}  // namespace Engine
