// The game's side of importing a player's picture: takes a file (dropped onto the window or given on
// the command line), runs one StickerImportJob at a time so that no frame waits for it, shows its
// progress on `progressText` when one is set, and tells the outcome through its events on the frame
// the job is found done. Owned by its scene object; the data folder is set by whoever makes it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/stickerimport/ImportedStickers.h"
#include "game/stickerimport/StickerImportJob.h"

class StickerImporter : public Engine::ComponentOf<StickerImporter> {
 public:
  std::filesystem::path dataFolder;        // where MyStickers/ lives; empty: imports are refused
  Engine::Ref<Engine::Text> progressText;  // optional: "Making your sticker… 40 %", then the outcome

  StickerImporter() = default;
  // A copy (Instantiate) starts idle: an import in progress stays with the original.
  StickerImporter(const StickerImporter& other)
      : ComponentOf(other), dataFolder(other.dataFolder), progressText(other.progressText) {}

  Engine::Event<const std::string&> onImported;      // the new sticker's name, once it is listed
  Engine::Event<const std::string&> onImportFailed;  // the player's message; nothing was written

  // Starts importing `file`; false (and onImportFailed) while another import runs or with no folder.
  bool Import(const std::filesystem::path& file);
  bool Importing() const { return job != nullptr; }
  // 0 to 1 while importing; 0 otherwise.
  float Progress() const { return job ? job->Progress() : 0.0f; }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // Lists or reports the finished job.
  void Conclude();
  void Tell(const std::string& line) const;
  void Fail(const std::string& message);

  std::unique_ptr<ImportedStickers> stickers;
  std::unique_ptr<StickerImportJob> job;
};
