// Fuzzes the loading of scene and template files. The input is the text of one file, read as a
// template and as a scene the way the content loader reads them: parsed, checked field by field by
// building it once unwoken, then, when the check passes, built for real and run for a frame. Names of
// templates, sprites, sounds and materials resolve against the build's content folder, so that the
// seeds (the game's own files) load whole and mutations reach every field reader.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/serialize/SceneFile.h"
#include "engine/serialize/Template.h"
#include "game/coloring/ColoringDataFile.h"

namespace {

Engine::Runtime* runtime = nullptr;

// Builds the document for real only when it loads as the game would load it.
template <class Document>
void LoadAndBuild(const nlohmann::json& json, const std::string& file) {
  const Document document(json, file);
  if (!document.ShapeProblem().empty() || !document.Check(runtime->assets()).empty()) return;
  document.BuildAll(runtime->scene(), nullptr);
  runtime->Step(1.0f / 60.0f);
  runtime->scene().Clear();
  // A second frame lets the routine scheduler drop the cleared objects' routines, so that an input
  // frees what it allocated and libFuzzer's leak check stays quiet.
  runtime->Step(1.0f / 60.0f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEchoMessages(false);
  RegisterGameTypes();
  Engine::RuntimeOptions options;
  options.contentFolder = STICKER_ROOM_CONTENT_DIR;
  runtime = new Engine::Runtime(options);  // lives as long as the process
  ColoringDataFile::Register(runtime->assets());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
  if (json.is_discarded()) return 0;
  LoadAndBuild<Engine::Template>(json, "Fuzz/Input.template.json");
  LoadAndBuild<Engine::SceneFile>(json, "Fuzz/Input.scene.json");
  return 0;
}
