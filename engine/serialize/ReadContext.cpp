/*
 * Gathers the problems of reading one file, each with the place where it arose. Scopes push and
 * pop the segments of that place, so they must end in the reverse order of their start. Objects
 * are entered by path while references wait in a list, and ResolveReferences brings the two
 * together once all objects are known.
 */
#include "engine/serialize/ReadContext.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

ReadContext::ReadContext(std::string file, AssetDatabase& assets, const TypeRegistry& types)
    : file_(std::move(file)), assets_(assets), types_(types) {}

ReadContext::Scope::Scope(ReadContext& context, std::string segment, bool isObjectPath) : context_(context) {
  context_.segments_.push_back({std::move(segment), isObjectPath});
}

ReadContext::Scope::~Scope() {
  context_.segments_.pop_back();
}

// An object segment already holds the whole path from the root, so only the last one counts. The
// objects "Room" and "Room/Cup" followed by "ColoringPen" and ".size" give "Room/Cup >
// ColoringPen.size".
std::string ReadContext::path() const {
  size_t first = 0;
  for (size_t i = 0; i < segments_.size(); ++i) {
    if (segments_[i].isObjectPath) first = i;
  }
  std::string joined;
  for (size_t i = first; i < segments_.size(); ++i) {
    const std::string& segment = segments_[i].text;
    // Objects and components read "Room/Cup > ColoringPen.field[2]".
    const bool attached = !segment.empty() && (segment[0] == '.' || segment[0] == '[');
    if (!joined.empty() && !attached) joined += " > ";
    joined += segment;
  }
  return joined.empty() ? std::string("(top)") : joined;
}

void ReadContext::Error(const std::string& message) {
  ErrorAt(path(), message);
}

void ReadContext::ErrorAt(const std::string& fieldPath, const std::string& message) {
  errors_.push_back(file_ + ": " + fieldPath + ": " + message);
}

void ReadContext::AddErrors(const std::vector<std::string>& errors) {
  errors_.insert(errors_.end(), errors.begin(), errors.end());
}

void ReadContext::LogErrors() const {
  for (const std::string& problem : errors_) Log::Error(problem);
}

void ReadContext::AddObject(const std::string& path, GameObject& object) {
  const auto [it, added] = objects_.emplace(path, &object);
  // Null marks a path as shared, and it stays so for a third object.
  if (!added) it->second = nullptr;
}

void ReadContext::DeferReference(const std::string& path, std::function<std::string(GameObject&)> resolve) {
  // The place is taken now, because the scopes that describe it are gone when the reference is
  // resolved.
  pending_.push_back({path, this->path(), std::move(resolve)});
}

void ReadContext::ResolveReferences() {
  for (const Pending& pending : pending_) {
    const auto found = objects_.find(pending.objectPath);
    if (found == objects_.end()) {
      ErrorAt(pending.fieldPath, "no object at '" + pending.objectPath +
                                     "' in this file (paths start at a top object: \"Root/Child\")");
    } else if (!found->second) {
      ErrorAt(pending.fieldPath, "two objects share the path '" + pending.objectPath + "': rename one");
    } else if (std::string problem = pending.resolve(*found->second); !problem.empty()) {
      ErrorAt(pending.fieldPath, problem);
    }
  }
  pending_.clear();
}

}  // namespace Engine
