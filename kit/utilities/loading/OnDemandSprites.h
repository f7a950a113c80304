// Pictures read only while a screen may show them: each Image gets the whole-texture sprite of a named
// texture through the asset database (over the next frames, or at once for a picture on screen now),
// and gives it back so that the database drops the texture once nothing else holds it. Held by the
// component that decides what its screen shows; it touches only the images it is given, and an image
// without its picture is hidden rather than drawn as a plain rectangle.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace KeloUtilities {

class OnDemandSprites {
 public:
  OnDemandSprites();
  // A copy (the component of a cloned object) starts with none of the pictures: those belong to the
  // original's images.
  OnDemandSprites(const OnDemandSprites&) : OnDemandSprites() {}
  OnDemandSprites& operator=(const OnDemandSprites&) { return *this; }

  // Loads `texture` for `image` over the next frames; nothing when it shows it already or is on its
  // way. The image stays hidden until the picture arrives (or for good, with the database's error,
  // when the texture cannot be read).
  void Request(const Engine::Ref<Engine::Image>& image, const std::string& texture);
  // The same at once, for a picture on screen this frame; it takes over a load on its way.
  void LoadNow(const Engine::Ref<Engine::Image>& image, const std::string& texture);
  // Hides `image` and takes its picture off; the database lets the texture go at the frame's end if
  // nothing else holds it. A load on its way is forgotten. Also hides an image never given a picture.
  void Release(const Engine::Ref<Engine::Image>& image);
  // The image shows the picture of `texture`.
  bool Shows(const Engine::Image* image, const std::string& texture) const;
  // Loads asked for and not yet arrived.
  int pending() const;

 private:
  enum class State { Loading, Shown, Failed };
  struct Entry {
    Engine::Ref<Engine::Image> image;
    std::string texture;
    uint64_t ticket = 0;  // the load that may still fill it; an older one is stale
    State state = State::Loading;
  };
  using Entries = std::map<const Engine::Image*, Entry>;

  // The image's entry when it is for `texture` (loading, shown or failed); none otherwise.
  const Entry* Find(const Engine::Image* image, const std::string& texture) const;
  Entry& Begin(const Engine::Ref<Engine::Image>& image, const std::string& texture);
  static void Put(Entry& entry, std::shared_ptr<Engine::Texture> texture);

  std::shared_ptr<Entries> entries_;  // shared with the loads on their way, which may outlive this
  uint64_t nextTicket_ = 0;
};

}  // namespace KeloUtilities
