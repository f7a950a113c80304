#include "game/stickerimport/StickerImporter.h"

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/GameManager.h"

namespace {

constexpr float kOutcomeSeconds = 4;  // an outcome stays on the toast this long

}  // namespace

void StickerImporter::Start() {
  LinkPage();
}

// Only a run that keeps files has a page of its own stickers to show.
void StickerImporter::LinkPage() {
  if (!page) {
    for (const auto& object : scene().objects()) {
      if (auto* found = object->GetComponent<MyStickersPage>()) page = found;
    }
  }
  if (!page || dataFolder.empty()) return;
  if (!progressText) progressText = page->toastTXT;
  page->OnDeleteConfirmed.AddListener(this, &StickerImporter::Delete);
  Stickers();
  RefreshPage();
}

void StickerImporter::RefreshPage() const {
  if (page && stickers) page->SetStickers(stickers->Names());
}

ImportedStickers& StickerImporter::Stickers() {
  if (!stickers) stickers = std::make_unique<ImportedStickers>(dataFolder, Engine::KeyValueStore::Current());
  return *stickers;
}

void StickerImporter::Delete(const std::string& name) {
  std::string error;
  if (job || dataFolder.empty() || !Stickers().Remove(name, error)) {
    Engine::Log::Error("Cannot delete " + name + ": " +
                       (error.empty() ? "wait for the picture being made into a sticker" : error));
    return;
  }
  if (GameManager* game = GameManager::Instance()) game->ForgetPlayerSticker(name);
  Engine::Log::Message("Deleted imported sticker " + name);
  RefreshPage();
  Tell("Sticker deleted", false);
  // Once the wall's copy is destroyed at the frame's end, its pictures go too: they must not come back
  // under the number the next import may take.
  Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
}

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
  job = std::make_unique<StickerImportJob>(file, Stickers());
  Engine::Log::Message("Importing " + file.string());
  Tell("Making your sticker… 0 %", true);
  return true;
}

void StickerImporter::Update() {
  if (!job) return;
  if (!job->Done()) {
    Tell(
        "Making your sticker… " + std::to_string(static_cast<int>(std::lround(job->Progress() * 100))) + " %",
        true);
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
  Tell("Your sticker is ready in " + std::string(ImportedStickers::kPackName) + "!", false);
  RefreshPage();
  onImported.Invoke(*name);
}

// The run ends (or the scene reloads) while a picture is being made: it is finished and kept, as the
// player asked for it, rather than left as files the save does not list.
void StickerImporter::OnDestroy() {
  if (!job) return;
  job->Wait();
  page = nullptr;  // the scene is going: nothing is left to show it on
  Conclude();
}

void StickerImporter::Tell(const std::string& line, bool lasting) const {
  if (progressText) progressText->text = line;
  if (page) page->ShowToast(line, lasting ? 0 : kOutcomeSeconds);
}

void StickerImporter::Fail(const std::string& message) {
  Engine::Log::Error("Import refused: " + message);
  Tell(message, false);
  onImportFailed.Invoke(message);
}
