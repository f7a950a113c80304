/*
 * Keeps the list of stickers stuck on one surface, its stored JSON and the sticker models under
 * the surface's transform in step. Stored text is read once, through EnsureLoaded and FromJson,
 * which keep the entries they can read whole; Awake then builds a model for each. Changes to the
 * list go through Save, which writes the full list again. The four vectors of the state are
 * parallel, so code that adds or drops a sticker must touch all four. StickSticker, Save and Holds
 * work on the list as it stands and do not load it first.
 */
#include "game/sticking/StickingSurface.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetName.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/StoredRead.h"
#include "kit/utilities/timing/CompactCouroutines.h"

namespace {

using Json = nlohmann::ordered_json;

const Engine::WaitForSeconds kClearDelay(2.0f);

// Positions are a few units from the surface and rotations unit quaternions: a coordinate past this is
// damage, and one past a float's range cannot even be converted.
constexpr double kMaxStoredNumber = 1e4;

// True only if the value is an object holding every named member as a number within the bound. The
// comparison is negated so that a NaN, which fails every comparison, is refused too.
bool HasNumbers(const Json& object, std::initializer_list<const char*> names) {
  if (!object.is_object()) return false;
  for (const char* name : names) {
    const auto found = object.find(name);
    if (found == object.end() || !found->is_number() || !(std::abs(found->get<double>()) <= kMaxStoredNumber))
      return false;
  }
  return true;
}

// Hands back a reference into `root`, so `root` must outlive the result. For an absent list it is
// a shared static empty array, which lets the caller go on and collect further problems in the
// same text.
const Json& ListMember(const Json& root, const char* name, std::string& problem) {
  static const Json empty = Json::array();
  const auto found = root.find(name);
  if (found != root.end() && found->is_array()) return *found;
  problem += std::string(" \"") + name + "\" is missing or not a list;";
  return empty;
}

// Entry i of the three lists, if every part of it is present and sound.
bool ReadEntry(const Json& names, const Json& positions, const Json& rotations, size_t i,
               StickingSurface::SurfaceState& state, std::string& problem) {
  // All checks come before the first push_back, so a refused entry leaves the three vectors
  // equally long. The caller adds the matching level only after a true result.
  if (i >= names.size() || i >= positions.size() || i >= rotations.size()) return false;
  if (!names[i].is_string()) return false;
  const std::string name = names[i].get<std::string>();
  // A stored name becomes an asset path: it must stay inside the content folder.
  if (const std::string why = Engine::AssetNameProblem(name); !why.empty()) {
    Engine::Log::Error("Stuck sticker name '" + name + "' is not a safe asset name (" + why +
                       "): it is skipped");
    problem += " entry " + std::to_string(i) + " has an unsafe name;";
    return false;
  }
  if (!HasNumbers(positions[i], {"x", "y", "z"}) || !HasNumbers(rotations[i], {"x", "y", "z", "w"}))
    return false;
  const Json& p = positions[i];
  const Json& r = rotations[i];
  // The constructor takes w first, unlike the stored x, y, z, w order.
  const Engine::quat rotation(r["w"].get<float>(), r["x"].get<float>(), r["y"].get<float>(),
                              r["z"].get<float>());
  // A quaternion of nearly zero length has no direction and normalizing it would divide by almost
  // nothing.
  if (glm::length(rotation) < 1e-6f) return false;
  state.stickers.push_back(name);
  state.stickerLocalPositions.emplace_back(p["x"].get<float>(), p["y"].get<float>(), p["z"].get<float>());
  state.stickerLocalRotations.push_back(glm::normalize(rotation));
  return true;
}

}  // namespace

std::string StickingSurface::ToJson(const SurfaceState& state) {
  Json root = Json::object();
  root["stickers"] = state.stickers;
  Json positions = Json::array();
  for (const Engine::vec3& p : state.stickerLocalPositions)
    positions.push_back({{"x", p.x}, {"y", p.y}, {"z", p.z}});
  Json rotations = Json::array();
  for (const Engine::quat& r : state.stickerLocalRotations) {
    rotations.push_back({{"x", r.x}, {"y", r.y}, {"z", r.z}, {"w", r.w}});
  }
  root["stickerLocalPositions"] = positions;
  root["stickerLocalRotations"] = rotations;
  root["stickerLevels"] = state.stickerLevels;
  return root.dump();
}

// Salvages what it can instead of failing as a whole: only oversized text or text that is no JSON
// object gives an empty state. The size is tested before parsing, so huge text costs no parse.
StickingSurface::SurfaceState StickingSurface::FromJson(const std::string& text, std::string& problem) {
  problem.clear();
  SurfaceState state;
  if (text.size() > kMaxStoredBytes) {
    problem = "it is " + std::to_string(text.size()) + " bytes long, more than any wall's " +
              std::to_string(kMaxStoredBytes);
    return state;
  }
  // With the last argument false, a syntax error gives a discarded value instead of an exception.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    problem = "it is not a JSON object";
    return state;
  }
  const Json& names = ListMember(root, "stickers", problem);
  const Json& positions = ListMember(root, "stickerLocalPositions", problem);
  const Json& rotations = ListMember(root, "stickerLocalRotations", problem);
  // Counting to the longest list makes each surplus entry show up as a problem. With 3 names, 2
  // positions and 3 rotations the count is 3: entries 0 and 1 are kept, entry 2 is reported and
  // dropped.
  size_t count = std::max({names.size(), positions.size(), rotations.size()});
  if (names.size() != count || positions.size() != count || rotations.size() != count) {
    problem += " its lists differ in length;";
  }
  if (count > static_cast<size_t>(kMaxStickers)) {
    problem += " it lists " + std::to_string(count) + " stickers, more than a wall holds (" +
               std::to_string(kMaxStickers) + "), and only the first are kept;";
    count = kMaxStickers;
  }
  const auto levels = root.find("stickerLevels");
  const bool hasLevels = levels != root.end() && levels->is_array();
  for (size_t i = 0; i < count; ++i) {
    if (!ReadEntry(names, positions, rotations, i, state, problem)) {
      problem += " entry " + std::to_string(i) + " is incomplete;";
      continue;
    }
    // The level is looked up by the stored index i, not by the number of stickers kept, so a
    // skipped entry does not shift the levels of those after it. A missing level is not reported
    // as a problem.
    const bool levelKnown = hasLevels && i < levels->size() && (*levels)[i].is_number_integer();
    // Read wide and held to int's range: a stored 2^40 must not wrap into some other level.
    const int64_t level = levelKnown ? (*levels)[i].get<int64_t>() : 0;
    // A stored -3 becomes 0 and 2^40 becomes INT32_MAX.
    state.stickerLevels.push_back(static_cast<int>(std::clamp<int64_t>(level, 0, INT32_MAX)));
  }
  return state;
}

// If ForgetUnfinished has already loaded and trimmed the list, the load does nothing here and only
// the remaining stickers get models.
void StickingSurface::Awake() {
  EnsureLoaded();
  RebuildStickers();
}

// After a restart every stuck sticker comes back as its low-detail model.
void StickingSurface::RebuildStickers() {
  for (int i = 0; i < StickersCount(); ++i) {
    const auto model =
        Engine::AssetDatabase::Current().Load<Engine::Template>("Stickers_Lowpoly/" + state.stickers[i]);
    Engine::GameObject* sticker = model ? model->Instantiate(transform()) : nullptr;
    // A null is stored for a model that did not load, so that rebuilt_[i] still belongs to entry
    // i. The entry itself stays in the list and is saved again with the rest.
    rebuilt_.emplace_back(sticker);
    if (!sticker) continue;
    sticker->transform().localScale = Engine::vec3(stickersScale);
    sticker->transform().SetLocalPositionAndRotation(state.stickerLocalPositions[i],
                                                     state.stickerLocalRotations[i]);
  }
}

// Loaded on first need: the game controller may drop unfinished stickers before the surface wakes.
void StickingSurface::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  const std::string text = StoredRead::Text(StoreKey(), "");
  // Nothing has been stored for this surface: the empty state stands and no problem is logged.
  if (text.empty()) return;
  std::string problem;
  state = FromJson(text, problem);
  if (!problem.empty()) KeepUnreadable(text, problem);
}

// Keeps what could not be read next to the surface's key, before anything new is saved over it.
void StickingSurface::KeepUnreadable(const std::string& text, const std::string& problem) {
  // There is one such key per surface, so a later damaged text replaces the one kept before. The
  // surface's own key is left alone here and changes only at the next Save.
  const std::string keptKey = StoreKey() + "_UNREADABLE";
  Engine::KeyValueStore::Current().SetString(keptKey, text);
  Engine::Log::Error("Surface state under " + StoreKey() + " cannot be read whole (" + problem +
                     "): the surface starts with its " + std::to_string(StickersCount()) +
                     " complete stickers; the stored text is kept under " + keptKey +
                     " to be mended by hand");
}

// The pose is stored relative to the surface, which is why the sticker must already be its child.
// The object's name is stored as well and becomes part of the model's asset path at the next
// start, so it must be the plain asset name without a copy suffix.
void StickingSurface::StickSticker(Engine::GameObject& sticker, int level) {
  if (sticker.transform().parent() != &transform()) {
    Engine::Log::Error("Sticker '" + sticker.name + "' is not a child of surface '" + surfaceId +
                       "': parent it to the surface before sticking it");
    return;
  }
  state.stickers.push_back(sticker.name);
  state.stickerLocalPositions.push_back(sticker.transform().localPosition);
  state.stickerLocalRotations.push_back(sticker.transform().localRotation);
  state.stickerLevels.push_back(level);
  Save();
}

// Levels up to and including `completedLevels` stay: with 4, stickers of levels 0, 3 and 4 are
// kept and one of level 5 goes.
void StickingSurface::ForgetUnfinished(int completedLevels) {
  EnsureLoaded();
  SurfaceState kept;
  int dropped = 0;
  for (int i = 0; i < StickersCount(); ++i) {
    if (state.stickerLevels[i] <= completedLevels) {
      kept.stickers.push_back(state.stickers[i]);
      kept.stickerLocalPositions.push_back(state.stickerLocalPositions[i]);
      kept.stickerLocalRotations.push_back(state.stickerLocalRotations[i]);
      kept.stickerLevels.push_back(state.stickerLevels[i]);
    } else {
      ++dropped;
      // rebuilt_ is still empty before Awake, and shorter than the list once stickers have been
      // stuck since the start, so the index has to be tested.
      if (i < static_cast<int>(rebuilt_.size()) && rebuilt_[i]) scene().Destroy(rebuilt_[i].get());
    }
  }
  if (dropped == 0) return;
  // Its indexes matched the old list and would point at the wrong entries of the shortened one.
  rebuilt_.clear();
  state = std::move(kept);
  Save();
  Engine::Log::Message("Surface " + surfaceId + ": " + std::to_string(dropped) +
                       " sticker(s) of an unfinished level taken off the wall; the level is played again");
}

// Removes duplicates of the name too. Models are found by walking the children rather than
// rebuilt_, since stickers stuck after the start are not in it. A matching child is destroyed even
// when the list has no such entry and the result is 0.
int StickingSurface::RemoveStickersNamed(const std::string& name) {
  EnsureLoaded();
  SurfaceState kept;
  for (int i = 0; i < StickersCount(); ++i) {
    if (state.stickers[i] == name) continue;
    kept.stickers.push_back(state.stickers[i]);
    kept.stickerLocalPositions.push_back(state.stickerLocalPositions[i]);
    kept.stickerLocalRotations.push_back(state.stickerLocalRotations[i]);
    kept.stickerLevels.push_back(state.stickerLevels[i]);
  }
  // Taken before the state is replaced, while StickersCount still gives the old length.
  const int removed = StickersCount() - static_cast<int>(kept.stickers.size());
  // Its model on the wall is the sticker itself, or its low-detail copy (named as copies are).
  for (int i = 0; i < transform().childCount(); ++i) {
    Engine::GameObject& child = transform().GetChild(i)->gameObject();
    if (child.name == name || child.name == name + "(Clone)") scene().Destroy(&child);
  }
  if (removed == 0) return 0;
  rebuilt_.clear();
  state = std::move(kept);
  Save();
  return removed;
}

bool StickingSurface::Holds(const std::string& name) const {
  return std::find(state.stickers.begin(), state.stickers.end(), name) != state.stickers.end();
}

void StickingSurface::Save() {
  Engine::KeyValueStore::Current().SetString(StoreKey(), ToJson(state));
}

void StickingSurface::ClearStickers() {
  StartRoutine(ClearAfterDelay());
}

// The list is cleared as it is when the delay ends, so a sticker stuck during those two seconds
// goes as well.
Engine::Routine StickingSurface::ClearAfterDelay() {
  co_await kClearDelay;
  ClearNow();
}

void StickingSurface::ClearNow() {
  for (int i = 0; i < transform().childCount(); ++i) scene().Destroy(&transform().GetChild(i)->gameObject());
  state = SurfaceState();
  rebuilt_.clear();
  Save();
}

// Dimming picks its targets anew from the current children, while restoring uses the set picked by
// the last dimming and ignores `except`.
void StickingSurface::DimStickers(const Engine::GameObject* except, float opacity, float seconds) {
  if (opacity >= 1 && dimmed_.empty()) return;  // none is dimmed
  if (opacity < 1) {
    dimmed_.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
      Engine::GameObject& child = transform().GetChild(i)->gameObject();
      if (&child != except) dimmed_.emplace_back(&child);
    }
  }
  // Two fades running together would both write the same opacities. The stopped one leaves its
  // last value in dimmedOpacity_, and the next starts from there: halted at 0.6, a return to 1
  // runs from 0.6 without a jump.
  StopRoutine(dimmingEnum);
  if (!isActiveAndEnabled()) seconds = 0;  // nothing would run the fade
  dimmingEnum = StartRoutine(FadeDimmed(opacity, seconds));
}

// Every layer of every dimmed sticker, from the opacity it has to `opacity`.
Engine::Routine StickingSurface::FadeDimmed(float opacity, float seconds) {
  // The start is copied because each step overwrites dimmedOpacity_; reading the member instead
  // would compound the change. From 1 to 0.2, t = 0.25 gives 1 + (0.2 - 1) * 0.25 = 0.8.
  const float from = dimmedOpacity_;
  const auto apply = [this, from, opacity](float t) {
    dimmedOpacity_ = from + (opacity - from) * t;
    for (const auto& sticker : dimmed_) {
      // A sticker may have been destroyed since it was dimmed.
      if (!sticker) continue;
      for (Engine::MeshRenderer* renderer : sticker->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        for (int layer = 0; layer < renderer->materialCount(); ++layer) {
          const std::shared_ptr<Engine::Material> material = renderer->GetMaterial(layer);
          Engine::Color color = material->color();
          color.a = dimmedOpacity_;
          material->SetColor(color);
        }
      }
    }
  };
  // Built into a local first: a callback made inside the co_await expression would be destroyed twice.
  Engine::Routine fade =
      KeloUtilities::CompactCouroutines::CompactRoutine(0, seconds, apply, {}, [apply] { apply(1); });
  co_await std::move(fade);
  // The targets are dropped only once the return to full opacity has finished. If a fade back is
  // interrupted they stay listed, so a further call can still restore them.
  if (opacity >= 1) dimmed_.clear();
}
