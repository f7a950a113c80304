#include "game/stickerimport/StickerImporter.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

bool StickerImporter::Import(const std::filesystem::path& file) {
  if (job) {
    Fail("A picture is still being made into a sticker: wait for it, then drop " + file.filename().string() +
         " again");
    return false;
  }
  if (dataFolder.empty()) {
    Fail("This run keeps nothing on disk, so it cannot keep imported stickers: start it with a data folder");
    return false;
  }
  stickers = std::make_unique<ImportedStickers>(dataFolder, Engine::KeyValueStore::Current());
  job = std::make_unique<StickerImportJob>(file, *stickers);
  Engine::Log::Message("Importing " + file.string());
  Tell("Making your sticker… 0 %");
  return true;
}

void StickerImporter::Update() {
  if (!job) return;
  if (!job->Done()) {
    Tell("Making your sticker… " + std::to_string(static_cast<int>(std::lround(job->Progress() * 100))) +
         " %");
    return;
  }
  Conclude();
}

void StickerImporter::Conclude() {
  std::string error;
  const std::optional<std::string> name = job->Finish(error);
  job.reset();
  if (!name) return Fail(error);
  Engine::Log::Message("Imported sticker " + *name + " into " + stickers->ContentFolder().string());
  Tell("Your sticker is in " + std::string(ImportedStickers::kPackName));
  onImported.Invoke(*name);
}

// The run ends (or the scene reloads) while a picture is being made: it is finished and kept, as the
// player asked for it, rather than left as files the save does not list.
void StickerImporter::OnDestroy() {
  if (!job) return;
  job->Wait();
  Conclude();
}

void StickerImporter::Tell(const std::string& line) const {
  if (progressText) progressText->text = line;
}

void StickerImporter::Fail(const std::string& message) {
  Engine::Log::Error("Import refused: " + message);
  Tell(message);
  onImportFailed.Invoke(message);
}
