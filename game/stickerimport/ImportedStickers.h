// The stickers a player imported: baked into the data folder's own content root (MyStickers/, laid out
// as the build's content folder is) and listed in the save under kSaveKey by number, so that they
// come back after a restart. Owned by whoever imports or deletes (the importer's component, the
// command line); it never writes outside that root and never touches the built-in content.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "game/flow/PlayerStickerName.h"
#include "kit/utilities/stickerart/StickerLayers.h"

class ImportedStickers {
 public:
  static constexpr const char* kSaveKey = "IMPORTED_STICKERS";  // "1,2,5": the numbers in import order
  static constexpr const char* kFolder = "MyStickers";
  static constexpr const char* kPackName = "My stickers";
  static constexpr size_t kMaxStickers = 12;  // the pack's one page

  ImportedStickers(std::filesystem::path dataFolder, Engine::KeyValueStore& store);

  // The content root the imported stickers live in, below the data folder.
  std::filesystem::path ContentFolder() const { return dataFolder / kFolder; }
  // The names ("MySticker<N>") listed in the save whose template is on disk, in import order; an entry
  // whose files are gone is left out with a warning naming it.
  std::vector<std::string> Names() const;
  // Writes a new sticker and lists it; its name, or none and a message (nothing is left behind).
  std::optional<std::string> Add(const StickerLayers& layers, std::string& error);
  // The two halves of Add for an import on another thread: the name the next sticker will take (read
  // on the store's thread), its files written on any thread (false and a message, nothing left behind),
  // then listed on the store's thread.
  std::string NextName() const;
  bool WriteFiles(const std::string& name, const StickerLayers& layers, std::string& error) const;
  void List(const std::string& name);
  // Removes a listed sticker's files and its entry; false and a message when it is not one of them.
  bool Remove(const std::string& name, std::string& error);

  static std::string NameOf(int number) { return PlayerStickerName::Of(number); }
  static std::optional<int32_t> NumberOf(const std::string& name) {
    return PlayerStickerName::NumberOf(name);
  }

 private:
  std::vector<int32_t> Numbers() const;
  std::vector<std::filesystem::path> FilesOf(const std::string& name) const;
  void RemoveFiles(const std::string& name) const;

  std::filesystem::path dataFolder;
  Engine::KeyValueStore& store;
};
