/*
 * Does the work on a thread started by the constructor and leaves the outcome in plain members for
 * Finish, which joins the thread and then lists the sticker. The caller polls Done before calling
 * Finish; a call that comes too early gets an error and changes nothing in the job.
 */
#include "game/stickerimport/StickerImportJob.h"

#include "game/stickerimport/StickerImport.h"

StickerImportJob::StickerImportJob(std::filesystem::path file, ImportedStickers& stickers)
    : stickers(stickers), name(stickers.NextName()) {
  worker = std::thread([this, file = std::move(file)] { Run(file); });
}

StickerImportJob::~StickerImportJob() {
  if (worker.joinable()) worker.join();
}

void StickerImportJob::Run(std::filesystem::path file) {
  // The bake's part of the work is the parts; writing the files is the last fifth.
  StickerImport::Result result = StickerImport::FromFile(file, [this](float p) { progress = 0.8f * p; });
  if (result.layers && !stickers.WriteFiles(name, *result.layers, result.error)) result.layers.reset();
  if (!result.layers) failure = result.error;
  progress = 1.0f;
  // Set last: whoever sees true can read `failure`, which has no lock of its own.
  done = true;
}

void StickerImportJob::Wait() {
  if (worker.joinable()) worker.join();
}

std::optional<std::string> StickerImportJob::Finish(std::string& error) {
  if (!done) {
    error = "the import is still running";
    return std::nullopt;
  }
  if (worker.joinable()) worker.join();
  if (!failure.empty()) {
    error = failure;
    return std::nullopt;
  }
  if (!listed) stickers.List(name);
  listed = true;
  return name;
}
