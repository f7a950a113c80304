// One import on a thread of its own, so that no frame waits for it: the picture is checked, its parts
// found and baked, and its files written into the imported stickers' folder; the frame that finds it
// done lists it in the save (the store is the main thread's). Owned by whoever started it (the
// importer component, the command line); destroying it waits for the thread.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "game/stickerimport/ImportedStickers.h"

class StickerImportJob {
 public:
  // Starts at once; `stickers` must outlive the job.
  StickerImportJob(std::filesystem::path file, ImportedStickers& stickers);
  ~StickerImportJob();
  StickerImportJob(const StickerImportJob&) = delete;
  StickerImportJob& operator=(const StickerImportJob&) = delete;

  // 0 to 1; 1 once the thread is done.
  float Progress() const { return progress.load(); }
  bool Done() const { return done.load(); }
  // Blocks until the thread is done (for the end of a run: an import the player started is kept).
  void Wait();
  // Once Done, on the store's thread: lists the new sticker and gives its name, or none and the
  // player's message (nothing was written). Later calls give the same answer.
  std::optional<std::string> Finish(std::string& error);

 private:
  void Run(std::filesystem::path file);

  ImportedStickers& stickers;
  std::string name;  // taken before the thread starts
  std::atomic<float> progress{0};
  std::atomic<bool> done{false};
  bool listed = false;
  std::string failure;  // written by the thread before `done`
  std::thread worker;
};
