// Fuzzes every reader of saved values: the game controller's progress (counters, pack states, special
// stickers), both rooms' surface states, the customisation state (pens, pets, room objects, their lists
// and tab flags), the gift counters, the consent decision and the coins. The input is a save, one value a
// line: "i KEY=VALUE" an integer, "f KEY=VALUE" a float, "s KEY=VALUE" text; a value that does not parse as
// its type is stored as text, which gives values of the wrong type too. Beyond not crashing, what the readers
// made of it must be usable.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "game/ads/OrvoGDPRManager.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/ObjectSkinner.h"
#include "game/flow/GameManager.h"
#include "game/flow/StoredList.h"
#include "game/flow/StoredRead.h"
#include "game/rewards/GiftsManager.h"
#include "kit/casual/consumables/Consumable.h"

namespace {

constexpr int kStickers = 25;
constexpr int kStickersPerPack = 12;
const std::vector<int> kSpecialStickers = {5, 17};

Engine::Runtime* runtime = nullptr;

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "stored values: %s\n", what);
  std::abort();
}

void StoreLine(Engine::KeyValueStore& store, std::string_view line) {
  const size_t equals = line.find('=');
  if (line.size() < 3 || line[1] != ' ' || equals == std::string_view::npos) return;
  const std::string key(line.substr(2, equals - 2));
  const std::string value(line.substr(equals + 1));
  const char* begin = value.data();
  const char* end = begin + value.size();
  if (int32_t number = 0; line[0] == 'i' && std::from_chars(begin, end, number).ptr == end && begin != end) {
    store.SetInt(key, number);
  } else if (float real = 0; line[0] == 'f' && std::from_chars(begin, end, real).ptr == end && begin != end) {
    store.SetFloat(key, real);
  } else {
    store.SetString(key, value);
  }
}

void WriteSave(Engine::KeyValueStore& store, std::string_view input) {
  while (!input.empty()) {
    const size_t end = input.find('\n');
    StoreLine(store, input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  }
}

struct Game {
  GameManager* manager = nullptr;
  std::vector<StickingSurface*> surfaces;
  OrvoGDPRManager* consent = nullptr;
  CustomizationManager* customization = nullptr;
  GiftsManager* gifts = nullptr;
};

// The flow's objects as the scene file has them; every reader runs as they wake.
Game BuildGame(Engine::Scene& scene) {
  Game game;
  Engine::Scene::ConstructionScope scope(scene);
  game.consent = scene.CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  std::vector<Engine::Ref<Chapter>> chapters;
  for (const char* room : {"Room1", "Room2"}) {
    Engine::GameObject* roomObject = scene.CreateObject(room);
    auto* surface = scene.CreateObject("Wall", &roomObject->transform())->AddComponent<StickingSurface>();
    surface->surfaceId = room;
    auto* chapter = roomObject->AddComponent<Chapter>();
    chapter->stickersCount = 12;
    chapter->stickingSurface = surface;
    chapters.push_back(chapter);
    game.surfaces.push_back(surface);
  }
  game.manager = scene.CreateObject("GameManager")->AddComponent<GameManager>();
  for (int i = 0; i < kStickers; ++i) game.manager->stickersOrder.push_back("Sticker" + std::to_string(i));
  game.manager->stickersPerPack = kStickersPerPack;
  game.manager->specialStickerIndecies = kSpecialStickers;
  game.manager->chapters = chapters;
  game.customization = scene.CreateObject("CustomizationManager")->AddComponent<CustomizationManager>();
  game.gifts = scene.CreateObject("GiftsManager")->AddComponent<GiftsManager>();
  game.gifts->levelsToUnlockGifts = {3, 5};
  return game;
}

void CheckProgress(const GameManager& game) {
  Require(game.GetCompletedStickersCount() >= 0 && game.GetCompletedStickersCount() <= 1'000'000'000,
          "completed count out of range");
  Require(game.GetCurrentLevelNumber() >= 1, "level number below 1");
  Require(game.GetUnlockedPacksCount() >= 1 && game.GetUnlockedPacksCount() <= game.GetPacksCount() + 1,
          "unlocked packs out of range");
  Require(game.GetCurrentChapterIndex() >= 0 && game.GetCurrentChapterIndex() < game.GetChaptersCount(),
          "chapter out of range");
  for (int p = 0; p < game.GetPacksCount(); ++p) {
    const std::vector<int>& entries = game.GetStickerPackStates(p).state;
    Require(entries.size() == static_cast<size_t>(kStickersPerPack), "a pack of the wrong size");
    for (const int entry : entries) Require(entry >= 0 && entry <= 2, "a pack entry other than 0, 1, 2");
  }
  for (size_t s = 0; s < kSpecialStickers.size(); ++s) {
    const int availability = game.GetSpecialStickerAvailability(static_cast<int>(s));
    Require(availability == 0 || availability == 1, "special availability other than 0 or 1");
  }
}

void CheckSurface(const StickingSurface& surface) {
  const StickingSurface::SurfaceState& state = surface.State();
  Require(surface.StickersCount() <= StickingSurface::kMaxStickers, "too many stuck stickers");
  Require(state.stickerLocalPositions.size() == state.stickers.size() &&
              state.stickerLocalRotations.size() == state.stickers.size(),
          "surface lists of different lengths");
  for (const Engine::vec3& p : state.stickerLocalPositions) {
    for (int i = 0; i < 3; ++i) Require(std::abs(p[i]) <= 1e4f, "a stuck sticker far outside the room");
  }
  for (const Engine::quat& r : state.stickerLocalRotations) {
    Require(std::abs(glm::length(r) - 1.0f) < 1e-3f, "a stuck sticker's rotation is not a unit quaternion");
  }
}

void RequireBounded(const std::vector<int>& list) {
  Require(list.size() <= StoredList::kMaxParts, "a list beyond its bound");
}

void CheckCustomization(const CustomizationManager& customization) {
  const int type = customization.GetSelectedPenSkinType();
  const int pens = type == CustomizationManager::kPremiumPen ? customization.premiumPenSkinsCount
                                                             : customization.penSkinsCount;
  Require(type == CustomizationManager::kNormalPen || type == CustomizationManager::kPremiumPen,
          "the saved pen is of no type");
  Require(customization.GetSelectedPenSkinIndex() >= 0 && customization.GetSelectedPenSkinIndex() < pens,
          "the saved pen is not a pen");
  Require(customization.GetSelectedPet() >= 0 && customization.GetSelectedPet() < customization.petsCount,
          "the saved pet is not a pet");
  RequireBounded(customization.GetAvailablePenSkins(CustomizationManager::kNormalPen));
  RequireBounded(customization.GetAvailablePenSkins(CustomizationManager::kPremiumPen));
  RequireBounded(customization.GetAvailablePets());
  RequireBounded(customization.GetVisiblePets());
  for (int object = 0; object < 2; ++object) {
    RequireBounded(customization.GetAvailableObjectSkins(object));
    Require(customization.GetObjectSelectedSkin(object) >= 0, "a room object's skin below 0");
  }
}

void CheckGifts(const GiftsManager& gifts) {
  Require(gifts.GetGiftIndex() >= 0 && gifts.GetGiftIndex() <= StoredRead::kMaxCount,
          "gift index out of range");
  Require(gifts.GetGiftPassedLevels() >= 0 && gifts.GetGiftPassedLevels() <= StoredRead::kMaxCount,
          "gift levels out of range");
  Require(std::isfinite(gifts.GetGiftProgress()), "the gift's progress is not a number");
}

void CheckSkinAndCoins() {
  ObjectSkinner::SavedSkin("Lamp", "RoomObjects/Lamp", "Lamp_Skin_0");
  KeloCasualGameKit::Consumable coins;
  auto data = std::make_shared<KeloCasualGameKit::ConsumableData>();
  data->ID = "coins";
  data->StartingValue = 10;
  coins.Data = data;
  Require(std::isfinite(coins.Units()), "the coins are not a number");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Engine::Log::SetEchoMessages(false);
  Engine::RuntimeOptions options;
  options.contentFolder = STICKER_ROOM_CONTENT_DIR;
  runtime = new Engine::Runtime(options);  // lives as long as the process
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A store of its own per input: a store cleared and refilled keeps its pages, which libFuzzer would
  // take for a leak and check for at every input.
  Engine::KeyValueStore save(":memory:");
  Engine::KeyValueStore::SetCurrent(&save);
  WriteSave(save, std::string_view(reinterpret_cast<const char*>(data), size));
  Engine::Scene& scene = runtime->scene();
  const Game game = BuildGame(scene);
  game.consent->InitializeGDPRStatus();
  CheckProgress(*game.manager);
  for (const StickingSurface* surface : game.surfaces) CheckSurface(*surface);
  CheckCustomization(*game.customization);
  CheckGifts(*game.gifts);
  CheckSkinAndCoins();
  scene.Clear();
  // A frame lets the routine scheduler drop the routines of the cleared objects, so that every input
  // frees what it allocated and libFuzzer's leak check stays quiet.
  runtime->Step(1.0f / 60.0f);
  Engine::KeyValueStore::SetCurrent(&runtime->store());
  return 0;
}
