// Draws the local kit's ads over everything: a full-screen ad with its countdown and, once the
// countdown has run out, a close button; and a banner strip at the bottom while the banner is shown.
// A component next to the LocalPublisherKit it shows, which adds it; it owns the UI objects it builds
// and only reads the kit's state, except that its close button presses the kit's close.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LocalPublisherKit;

class LocalAdOverlayView : public Engine::ComponentOf<LocalAdOverlayView> {
 public:
  static constexpr int kSortingOrder = 1000;  // above every game canvas

  bool IsAdVisible() const { return adRoot && adRoot->activeSelf(); }
  bool IsBannerVisible() const { return bannerRoot && bannerRoot->activeSelf(); }
  bool IsCloseVisible() const { return closeButton && closeButton->gameObject().activeSelf(); }
  Engine::Button* CloseButton() const { return closeButton.get(); }
  const std::string& CountdownText() const;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void BuildAd(Engine::Transform& parent);
  void BuildBanner(Engine::Transform& parent);
  void Sync(const LocalPublisherKit& kit);

  Engine::Ref<Engine::GameObject> adRoot;
  Engine::Ref<Engine::GameObject> bannerRoot;
  Engine::Ref<Engine::Text> titleLabel;
  Engine::Ref<Engine::Text> countdownLabel;
  Engine::Ref<Engine::Button> closeButton;
};
