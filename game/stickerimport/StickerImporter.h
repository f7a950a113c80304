// The game's side of importing a player's picture: takes a file (dropped onto the window or given on
// the command line), runs one StickerImportJob at a time so that no frame waits for it, shows its
// progress on `progressText` (and the scene's MyStickersPage toast), and tells the outcome through its
// events on the frame the job is found done. It keeps that page's list and deletes what the page's
// pop-up confirms. Owned by its scene object; the data folder is set by whoever makes it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/levelselection/MyStickersPage.h"
#include "game/stickerimport/ImportedStickers.h"
#include "game/stickerimport/StickerImportJob.h"

class StickerImporter : public Engine::ComponentOf<StickerImporter> {
 public:
  std::filesystem::path dataFolder;        // where MyStickers/ lives; empty: imports are refused
  Engine::Ref<Engine::Text> progressText;  // optional: "Making your sticker… 40 %", then the outcome
  Engine::Ref<MyStickersPage> page;        // found in the scene at start when not set; optional

  StickerImporter() = default;
  // A copy (Instantiate) starts idle: an import in progress stays with the original.
  StickerImporter(const StickerImporter& other)
      : ComponentOf(other),
        dataFolder(other.dataFolder),
        progressText(other.progressText),
        page(other.page) {}

  Engine::Event<const std::string&> onImported;      // the new sticker's name, once it is listed
  Engine::Event<const std::string&> onImportFailed;  // the player's message; nothing was written

  // Starts importing `file`; false (and onImportFailed) while another import runs or with no folder.
  bool Import(const std::filesystem::path& file);
  bool Importing() const { return job != nullptr; }
  // 0 to 1 while importing; 0 otherwise.
  float Progress() const { return job ? job->Progress() : 0.0f; }
  // Deletes an imported sticker: its files, its entry and its place on every wall.
  void Delete(const std::string& name);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Lists or reports the finished job.
  void Conclude();
  void LinkPage();
  void RefreshPage() const;
  // `line` on the progress label and the toast; an outcome (`lasting` false) goes after a while.
  void Tell(const std::string& line, bool lasting) const;
  void Fail(const std::string& message);
  ImportedStickers& Stickers();

  std::unique_ptr<ImportedStickers> stickers;
  std::unique_ptr<StickerImportJob> job;
};
