/*
 * Fills images with textures on demand and tracks each in a map keyed by the image's address.
 * Request and LoadNow both open an entry through Begin, which hides the image, and finish it
 * through Put, which shows it if the texture was read. Each entry carries a ticket, so a load that
 * arrives late can tell whether it is still wanted.
 */
#include "kit/utilities/loading/OnDemandSprites.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/render/Texture.h"

namespace KeloUtilities {
namespace {

using TextureAsset = Engine::SharedAsset<Engine::Texture>;

}  // namespace

OnDemandSprites::OnDemandSprites() : entries_(std::make_shared<Entries>()) {}

const OnDemandSprites::Entry* OnDemandSprites::Find(const Engine::Image* image,
                                                    const std::string& texture) const {
  const auto found = entries_->find(image);
  // The key is only an address, so the stored reference is compared too: a new image at a
  // destroyed image's address must not inherit its entry.
  if (found == entries_->end() || found->second.image != image || found->second.texture != texture)
    return nullptr;
  return &found->second;
}

OnDemandSprites::Entry& OnDemandSprites::Begin(const Engine::Ref<Engine::Image>& image,
                                               const std::string& texture) {
  Entry& entry = (*entries_)[image.get()];
  // The new ticket makes earlier loads for this image stale. If texture A is asked for with ticket
  // 1 and then B with ticket 2, A's arrival finds 2 and is ignored.
  entry = {image, texture, ++nextTicket_, State::Loading};
  image->sprite = nullptr;
  image->SetEnabled(false);
  return entry;
}

// A texture that could not be read stays hidden: the database has logged why, and asking again on
// every page would only repeat it.
void OnDemandSprites::Put(Entry& entry, std::shared_ptr<Engine::Texture> texture) {
  Engine::Image* image = entry.image.get();
  entry.state = texture ? State::Shown : State::Failed;
  // The state is recorded even if the image died meanwhile; only the image itself is left alone.
  if (!image || !texture) return;
  image->sprite = Engine::Sprite::SharedWhole(std::move(texture));
  image->SetEnabled(true);
}

void OnDemandSprites::Request(const Engine::Ref<Engine::Image>& image, const std::string& texture) {
  if (!image || Find(image.get(), texture)) return;
  const uint64_t ticket = Begin(image, texture).ticket;
  // The callback holds the map weakly and looks the entry up again by key, because this object or
  // the entry may be gone when the load ends.
  const std::weak_ptr<Entries> weakEntries = entries_;
  const Engine::Image* key = image.get();
  Engine::AssetDatabase::Current().LoadAsync<TextureAsset>(
      texture, [weakEntries, key, ticket](const std::shared_ptr<TextureAsset>& asset) {
        const auto entries = weakEntries.lock();
        const auto entry = entries ? entries->find(key) : Entries::iterator();
        if (!entries || entry == entries->end() || entry->second.ticket != ticket) {
          // Released while on its way: nothing holds it but the database, which may drop it now.
          Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
          return;
        }
        Put(entry->second, TextureAsset::Value(asset));
      });
}

void OnDemandSprites::LoadNow(const Engine::Ref<Engine::Image>& image, const std::string& texture) {
  if (!image) return;
  const Entry* known = Find(image.get(), texture);
  // Shown and failed entries are left as they are. One still loading is begun again, and its new
  // ticket turns the pending load away.
  if (known && known->state != State::Loading) return;
  Entry& entry = Begin(image, texture);
  Put(entry, TextureAsset::Value(Engine::AssetDatabase::Current().Load<TextureAsset>(texture)));
}

void OnDemandSprites::Release(const Engine::Ref<Engine::Image>& image) {
  if (!image) return;
  const auto found = entries_->find(image.get());
  const bool held = found != entries_->end();
  // With the entry erased, a load on its way finds no entry, or a later one with another ticket,
  // and fills nothing.
  if (held) entries_->erase(found);
  const bool hadPicture = image->sprite != nullptr;
  image->sprite = nullptr;
  image->SetEnabled(false);
  if (held || hadPicture) Engine::AssetDatabase::Current().UnloadUnusedAssetsAtFrameEnd();
}

bool OnDemandSprites::Shows(const Engine::Image* image, const std::string& texture) const {
  const Entry* entry = Find(image, texture);
  // The sprite is checked as well, since other code may have taken it off. A null image never gets
  // an entry, so it is not dereferenced here.
  return entry && entry->state == State::Shown && image->sprite;
}

int OnDemandSprites::pending() const {
  return static_cast<int>(std::count_if(entries_->begin(), entries_->end(), [](const auto& item) {
    return item.second.state == State::Loading && item.second.image;
  }));
}

}  // namespace KeloUtilities
