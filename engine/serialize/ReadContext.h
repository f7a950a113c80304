// The state of reading one content file: where in it we are (for messages that name the file and the
// field's path), the problems found so far, the database that resolves asset names, and the object
// references that wait until every object of the file exists. Lives as long as one load.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "nlohmann/json.hpp"

namespace Engine {

class AssetDatabase;
class GameObject;
class TypeRegistry;

class ReadContext {
 public:
  ReadContext(std::string file, AssetDatabase& assets, const TypeRegistry& types);

  AssetDatabase& assets() const { return assets_; }
  const TypeRegistry& types() const { return types_; }
  const std::string& file() const { return file_; }

  // Records a problem at the current path: "<file>: <path>: <message>".
  void Error(const std::string& message);
  const std::vector<std::string>& errors() const { return errors_; }
  // Takes over the problems of a nested file (a template instance inside this one).
  void AddErrors(const std::vector<std::string>& errors);
  bool failed() const { return !errors_.empty(); }
  // Logs every problem recorded as an error.
  void LogErrors() const;

  // A part of the path for as long as it lives: an object's path, "ColoringPen", ".field", "[2]".
  class Scope {
   public:
    // An object's path replaces the object path before it; other segments add to the path.
    Scope(ReadContext& context, std::string segment, bool isObjectPath = false);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
  };
  std::string path() const;

  // Every object built from the file, by its path from the file's roots ("Room/Shelf/Cup").
  void AddObject(const std::string& path, GameObject& object);
  // Calls `resolve` with the object at `path` once the file is built; an absent object, or a problem
  // that `resolve` returns (empty: none), is recorded at the field that asked.
  void DeferReference(const std::string& path, std::function<std::string(GameObject&)> resolve);
  // Resolves the deferred references; call once every object exists.
  void ResolveReferences();

 private:
  struct Pending {
    std::string objectPath;
    std::string fieldPath;
    std::function<std::string(GameObject&)> resolve;
  };
  void ErrorAt(const std::string& fieldPath, const std::string& message);

  std::string file_;
  AssetDatabase& assets_;
  const TypeRegistry& types_;
  struct Segment {
    std::string text;
    bool isObjectPath;
  };
  std::vector<Segment> segments_;
  std::vector<std::string> errors_;
  std::map<std::string, GameObject*> objects_;  // none for a path that two objects share
  std::vector<Pending> pending_;
};

}  // namespace Engine
