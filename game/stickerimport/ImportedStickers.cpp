/*
 * Keeps a player's imported stickers in two places that must agree: files under the content folder
 * and a list of numbers in the save. Adding writes the files first and lists the number last, so a
 * failed write leaves no entry behind. Removing works from the same list, and so touches only
 * stickers found in it. Names, numbers and the size limit all come from Numbers, which reads the
 * save afresh on each call.
 */
#include "game/stickerimport/ImportedStickers.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Log.h"
#include "game/flow/StoredList.h"
#include "game/stickerimport/StickerTemplates.h"
#include "game/stickerimport/StickerWriter.h"

// The store is held by reference, so it must outlive this object.
ImportedStickers::ImportedStickers(std::filesystem::path dataFolder, Engine::KeyValueStore& store)
    : dataFolder(std::move(dataFolder)), store(store) {}

std::vector<int32_t> ImportedStickers::Numbers() const {
  if (store.TypeOf(kSaveKey) != Engine::KeyValueStore::Type::String) return {};
  const std::string text = store.GetString(kSaveKey);
  if (text.empty()) return {};  // every sticker was deleted
  int bad = 0;
  std::vector<int32_t> numbers = StoredList::ParseInts(text, &bad, kMaxStickers);
  if (bad > 0)
    Engine::Log::Warning(std::string(kSaveKey) +
                         " holds parts that are not sticker numbers: they are skipped");
  // Sticker numbers start at 1, so zero and negative entries are dropped.
  std::erase_if(numbers, [](int32_t n) { return n <= 0; });
  return numbers;
}

std::vector<std::string> ImportedStickers::Names() const {
  std::vector<std::string> names;
  for (int32_t number : Numbers()) {
    const std::string name = NameOf(number);
    std::error_code ignored;
    // The overload with an error code does not throw: an unreadable path counts as a missing file.
    if (std::filesystem::is_regular_file(ContentFolder() / "Stickers" / (name + ".template.json"), ignored)) {
      names.push_back(name);
    } else {
      Engine::Log::Warning("Imported sticker " + name +
                           " is listed in the save but its files are gone from " + ContentFolder().string() +
                           ": it is left out; import the picture again");
    }
  }
  return names;
}

std::string ImportedStickers::NextName() const {
  const std::vector<int32_t> numbers = Numbers();
  // One past the highest number, not the first gap: 1, 2, 5 gives 6. Entries whose files are gone
  // still count, so their numbers are not handed out again while listed.
  return NameOf(numbers.empty() ? 1 : *std::max_element(numbers.begin(), numbers.end()) + 1);
}

bool ImportedStickers::WriteFiles(const std::string& name, const StickerLayers& layers,
                                  std::string& error) const {
  if (Numbers().size() >= kMaxStickers) {
    error = std::string(kPackName) + " is full (" + std::to_string(kMaxStickers) +
            " stickers, one page): delete one with a long press on its slot first";
    return false;
  }
  if (StickerWriter(ContentFolder()).Write(name, layers, error)) return true;
  // A failed write may have left some files, so everything under the name is deleted. The name
  // must therefore be a fresh one from NextName, or an existing sticker would be lost.
  RemoveFiles(name);
  return false;
}

void ImportedStickers::List(const std::string& name) {
  std::vector<int32_t> numbers = Numbers();
  const std::optional<int32_t> number = NumberOf(name);
  // A name that gives no number, or a number already listed, leaves the save as it is, so listing
  // twice does no harm.
  if (!number || std::find(numbers.begin(), numbers.end(), *number) != numbers.end()) return;
  numbers.push_back(*number);
  store.SetString(kSaveKey, StoredList::Join(numbers));
}

std::optional<std::string> ImportedStickers::Add(const StickerLayers& layers, std::string& error) {
  const std::string name = NextName();
  if (!WriteFiles(name, layers, error)) return std::nullopt;
  List(name);
  return name;
}

bool ImportedStickers::Remove(const std::string& name, std::string& error) {
  std::vector<int32_t> numbers = Numbers();
  // Only a name built from a listed number matches, which keeps RemoveFiles away from other names.
  const auto it = std::find_if(numbers.begin(), numbers.end(), [&](int32_t n) { return NameOf(n) == name; });
  if (it == numbers.end()) {
    error = name + " is not an imported sticker: only stickers of My stickers can be deleted";
    return false;
  }
  numbers.erase(it);
  RemoveFiles(name);
  store.SetString(kSaveKey, StoredList::Join(numbers));
  return true;
}

// Everything a sticker can have on disk. A new kind of file from StickerWriter must be covered
// here, or deleting would leave it behind.
std::vector<std::filesystem::path> ImportedStickers::FilesOf(const std::string& name) const {
  const std::filesystem::path root = ContentFolder();
  std::vector<std::filesystem::path> files = {root / "StickerTextures" / name};
  for (const char* icon : {"", "_Lines"}) {
    files.push_back(root / "StickerIcons" / (name + icon + ".png"));
    files.push_back(root / "StickerIcons" / (name + icon + ".texels"));
  }
  for (const auto& [file, contents] : StickerTemplates::Files(name, 0)) {
    // Files under StickerTextures/ are skipped, because the sticker's whole texture folder is
    // already the first entry.
    if (file.rfind("StickerTextures/", 0) != 0) files.push_back(root / file);
  }
  return files;
}

void ImportedStickers::RemoveFiles(const std::string& name) const {
  for (const std::filesystem::path& path : FilesOf(name)) {
    std::error_code failure;
    // A path that does not exist is no error here, so a half-written sticker can be cleaned up
    // too. A real failure is logged and the remaining paths are still tried.
    std::filesystem::remove_all(path, failure);
    if (failure)
      Engine::Log::Warning("Cannot remove " + path.string() + " (" + failure.message() +
                           "): delete it by hand");
  }
}
