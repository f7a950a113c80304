/*
 * Turns the running game into an ordered list of name and text pairs that can be compared as plain
 * strings. Fields() writes the game's counters and the coins, hands over to AddLevelFields for the
 * sticker being played, and ends with StuckStickers' summary of the rooms. Fractional numbers pass
 * through Exact, so even a tiny drift changes the text. A missing sticker, component or coin
 * counter is written as "none" rather than left out.
 */
#include "game/flow/GameStateFields.h"

#include <cstdio>

#include "game/coloring/StickerColoring.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/peeling/StickerPeeling.h"
#include "kit/casual/consumables/ConsumablesManager.h"

namespace {

// Nine significant digits tell every float from its neighbours, so equal text is an equal value.
std::string Exact(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

std::string Exact(const Engine::vec3& v) {
  return Exact(v.x) + " " + Exact(v.y) + " " + Exact(v.z);
}

std::string Exact(const Engine::quat& q) {
  return Exact(q.w) + " " + Exact(q.x) + " " + Exact(q.y) + " " + Exact(q.z);
}

// Pads to sixteen digits, so every hash has the same width: 255 becomes 00000000000000ff.
std::string Hex(uint64_t value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// How many stickers every room holds, and one hash of their names, levels and local poses.
std::string StuckStickers(const GameManager& game) {
  size_t count = 0;
  // The hash so far seeds the next entry's, so the result depends on the order of rooms and
  // stickers as well as on their contents.
  uint64_t hash = Engine::HashText("");
  for (const auto& chapter : game.chapters) {
    const StickingSurface* surface = chapter ? chapter->GetStickingSurface() : nullptr;
    if (!surface) continue;
    const StickingSurface::SurfaceState& state = surface->State();
    for (size_t i = 0; i < state.stickers.size(); ++i, ++count) {
      std::string entry = state.stickers[i];
      // Poses and levels sit in lists parallel to the names and may be shorter, so each is checked
      // before it is read.
      if (i < state.stickerLocalPositions.size()) entry += " " + Exact(state.stickerLocalPositions[i]);
      if (i < state.stickerLocalRotations.size()) entry += " " + Exact(state.stickerLocalRotations[i]);
      if (i < state.stickerLevels.size()) entry += " " + std::to_string(state.stickerLevels[i]);
      hash = Engine::HashText(entry + ";", hash);
    }
  }
  return std::to_string(count) + " " + Hex(hash);
}

void AddLevelFields(const GameManager& game, Engine::StateFields& fields) {
  const LevelManager* level = game.levelManager.get();
  Engine::GameObject* sticker = level ? level->CurrentSticker() : nullptr;
  if (!sticker) {
    // Writes the same four names as the path below, so the list keeps its shape whether or not a
    // sticker is in play.
    for (const char* name : {"section", "stickerPose", "peel", "fill"}) fields.emplace_back(name, "none");
    return;
  }
  const int index = level->CurrentSectionIndex();
  // An index outside the list, or an empty slot in it, is written as the bare number without a
  // section name.
  const bool known = index >= 0 && index < static_cast<int>(level->sections.size()) && level->sections[index];
  fields.emplace_back("section",
                      std::to_string(index) + (known ? " " + level->sections[index]->gameObject().name : ""));
  const Engine::Transform& pose = sticker->transform();
  fields.emplace_back("stickerPose", Exact(pose.position()) + " " + Exact(pose.rotation()));
  const auto* peeling = sticker->GetComponent<StickerPeeling>();
  fields.emplace_back("peel", peeling ? Exact(peeling->PeelValue()) : "none");
  const auto* coloring = sticker->GetComponent<StickerColoring>();
  fields.emplace_back("fill", coloring ? "part " + std::to_string(coloring->CurrentPartNumber()) + " " +
                                             Exact(coloring->CurrentPartFillAmount())
                                       : "none");
}

}  // namespace

Engine::StateFields GameStateFields::Fields() const {
  Engine::StateFields fields;
  const GameManager* game = GameManager::Instance();
  // Without a game this single pair is the whole result, since the code below dereferences the
  // pointer.
  if (!game) return {{"game", "none"}};
  fields.emplace_back("completed", std::to_string(game->GetCompletedStickersCount()));
  fields.emplace_back("sticker", std::to_string(game->GetCurrentStickerIndex()));
  fields.emplace_back("chapter", std::to_string(game->GetCurrentChapterIndex()));
  fields.emplace_back("unlockedPacks", std::to_string(game->GetUnlockedPacksCount()));
  auto* coins = KeloCasualGameKit::ConsumablesManager::Instance();
  fields.emplace_back("coins", coins ? Exact(coins->GetConsumableUnits("coins")) : "none");
  AddLevelFields(*game, fields);
  fields.emplace_back("stuck", StuckStickers(*game));
  return fields;
}
