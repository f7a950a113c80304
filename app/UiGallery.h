// The UI gallery (`sticker-room --demo ui`): one menu with every widget kind (labels with colour tags,
// rounded primary, secondary and refused buttons, a slider, linear and radial fills, a paged view of
// three pages), the generic pop-up, and the back action. Screenshot and input tests drive it. A scene
// component that builds and wires its screen; the scene owns everything it makes.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class Image;
class Scene;
class Slider;
class Text;
}  // namespace Engine
namespace KeloUtilities {
class PagedScrollRect;
}
class UiScreens;

class UiGallery : public Engine::ComponentOf<UiGallery> {
 public:
  static constexpr const char* kMenuName = "GalleryMenu";

  // Builds the gallery's canvas, screens and widgets into an empty scene.
  static void Build(Engine::Scene& scene);

  Engine::Ref<Engine::Button> playBTN, settingsBTN, lockedBTN;
  Engine::Ref<Engine::Slider> volumeSlider;
  Engine::Ref<Engine::Text> volumeTXT, tapsTXT, pageTXT;
  Engine::Ref<Engine::Image> progressIMG, timerIMG;
  Engine::Ref<KeloUtilities::PagedScrollRect> pages;
  Engine::Ref<Engine::Image> pageDots[3];
  int taps = 0;

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnPlay();
  void OnSettings();
  void OnVolume(float value);
  void OnPage(int page);
};
