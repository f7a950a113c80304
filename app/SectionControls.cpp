#include "app/SectionControls.h"

#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/coloring/ColoringSection.h"
#include "game/customization/ObjectSkinner.h"
#include "game/customization/SkinNames.h"
#include "game/sticking/StickingSection.h"
#include "kit/utilities/timing/CompactCouroutines.h"
#include "platform/UiPalette.h"

namespace {

using namespace Engine;

constexpr const char* kColorChangeClip = "Pens/ColorChange";
constexpr const char* kPenSkinsPath = "PenSkins";
constexpr float kPenLength = 0.36f;  // world units from the tip to the cap; a stuck sticker is about 0.6
constexpr const char* kDot = "Sprites/Dot";
using TextureAsset = SharedAsset<Texture>;
constexpr float kEncouragementSeconds = 1.1f;  // on screen before it fades

const ButtonLook kPrimary{UiPalette::kSunflower, UiPalette::kSunflowerEdge, UiPalette::kInk, 64};
const ButtonLook kSecondary{UiPalette::kCloud, UiPalette::kCloudEdge, UiPalette::kInk, 56};

Transform& ControlsCanvas(Scene& scene, const std::string& name) {
  GameObject* canvas = scene.CreateObject(name);
  canvas->AddComponent<Canvas>();
  return UiFactory::CreatePanel(canvas->transform(), name + "Root")->transform();
}

// A control that the section shows and hides: out of sight and out of reach until it is shown.
UiElement* HiddenElement(Component& control) {
  auto* element = control.gameObject().AddComponent<UiElement>();
  element->startVisible = false;
  return element;
}

// A button that acts while it is held: `down` on press, `up` on release.
UiElement* HoldButton(Transform& parent, const std::string& name, vec2 position, const std::string& label,
                      StickingSection& section, void (StickingSection::*down)(int),
                      void (StickingSection::*up)(), int dir) {
  Button* button =
      UiFactory::CreateButton(parent, name, {{0.5f, 0.12f}, {150, 150}, position}, label, kSecondary);
  Ref<StickingSection> owner(&section);
  button->onPressed.AddListener(&section, [owner, down, dir] { ((*owner).*down)(dir); });
  button->onReleased.AddListener(&section, [owner, up] { ((*owner).*up)(); });
  return HiddenElement(*button);
}

void BuildStickingControls(Scene& scene, StickingSection& section) {
  Transform& root = ControlsCanvas(scene, "StickingControls");
  using S = StickingSection;
  // The group holds the hold buttons only: the next button keeps its own timing (after the first drag
  // on the guided first level, a second after landing otherwise).
  auto* group = root.gameObject().AddComponent<UiElementGroup>();
  group->elements = {
      HoldButton(root, "RotateLeftBTN", {-330, 0}, "<", section, &S::StartRotating, &S::StopRotating, 1),
      HoldButton(root, "RotateRightBTN", {330, 0}, ">", section, &S::StartRotating, &S::StopRotating, -1),
      HoldButton(root, "LeftBTN", {-160, 0}, "-", section, &S::StartMovingHorizontally,
                 &S::StopMovingHorizontally, -1),
      HoldButton(root, "RightBTN", {160, 0}, "+", section, &S::StartMovingHorizontally,
                 &S::StopMovingHorizontally, 1),
      HoldButton(root, "UpBTN", {0, 90}, "^", section, &S::StartMovingVertically, &S::StopMovingVertically,
                 1),
      HoldButton(root, "DownBTN", {0, -90}, "v", section, &S::StartMovingVertically, &S::StopMovingVertically,
                 -1),
  };
  section.myUIEG = group;
  Button* next = UiFactory::CreateButton(root, "NextBTN", {{0.5f, 0.27f}, {520, 170}}, "STICK IT!", kPrimary);
  Ref<StickingSection> owner(&section);
  next->onClick.AddListener(&section, [owner] { owner->VerifyStick(); });
  section.nextButtonUIE = HiddenElement(*next);
}

// Drops of the old ink that spring from the tip when the pen changes colour.
ParticleSystem* BuildColorBurst(Scene& scene, Transform& model) {
  GameObject* burst = scene.CreateObject("ColorBurst", &model);
  burst->transform().localPosition = vec3(0, 0, -0.02f);  // at the tip
  auto* particles = burst->AddComponent<ParticleSystem>();
  particles->playOnAwake = false;
  particles->emissionRate = 0;
  particles->startLifetime = 0.45f;
  particles->startSpeed = 1.4f;
  particles->startSize = 0.05f;
  particles->gravityModifier = 0.4f;
  particles->coneAngle = 70;
  particles->material = std::make_shared<Material>("Unlit", BlendMode::Transparent);
  particles->material->SetMainTexture(TextureAsset::Value(AssetDatabase::Current().Load<TextureAsset>(kDot)));
  return particles;
}

// The pen wears the chosen pen skin through its skinner, under the model that the colour change
// squashes and spins about the pen's length. Skins are a unit long with the tip at their origin:
// the holder scales them to a pen that reads well over a stuck sticker.
ColoringPen* BuildPen(Scene& scene) {
  GameObject* pen = scene.CreateObject("Pen");
  pen->transform().localPosition = vec3(1.2f, 0.9f, -0.9f);
  GameObject* model = scene.CreateObject("PenModel", &pen->transform());
  GameObject* holder = scene.CreateObject("SkinHolder", &model->transform());
  holder->transform().localScale = vec3(kPenLength);
  auto* skinner = pen->AddComponent<ObjectSkinner>();
  skinner->objectID = "ColoringPen";
  skinner->skinsPath = kPenSkinsPath;
  skinner->defaultSkin = SkinNames::SavedPen();
  skinner->skinHolder = holder;
  skinner->autoLoadSavedSkin = true;
  auto* animation = pen->AddComponent<Animation>();
  if (auto clip = AssetDatabase::Current().Load<AnimationClip>(kColorChangeClip))
    animation->clips.push_back(clip);
  auto* coloringPen = pen->AddComponent<ColoringPen>();
  coloringPen->colorChangePS = BuildColorBurst(scene, model->transform());
  return coloringPen;
}

// The pen waits at the sticker's lower right, a little off the wall, held as it paints: the point
// lives in the view, which the section fits to each sticker, so it stays in sight wherever the
// sticker is (the view faces back along -z: its x runs to the screen's left).
void BuildPenRestPoint(Scene& scene, ColoringSection& section) {
  if (!section.camView) return;
  Transform& view = section.camView->transform();
  GameObject* rest = scene.CreateObject("PenRestPoint", &view);
  rest->transform().localPosition = vec3(-0.62f, -0.4f, 0.25f);
  rest->transform().localRotation = glm::inverse(view.localRotation) * Euler(section.penColoringEuler);
  section.penRestPoint = rest;
}

void BuildColoringScreen(Scene& scene, ColoringSection& section) {
  Transform& root = ControlsCanvas(scene, "ColoringScreen");
  section.coloringScreenUIEG = root.gameObject().AddComponent<UiElementGroup>();
  section.coloringPartProgress =
      UiFactory::CreateSlider(root, "PartProgress", {{0.5f, 0.86f}, {640, 40}}, Color::FromHex("#F1F3F5"),
                              Color::FromHex("#69DB7C"), Color::FromHex("#FFFFFF"));
  HiddenElement(*section.coloringPartProgress);
}

// The word that pops up when a part is done: it lets taps through to the sticker, and leaves by itself
// a moment after it appeared.
void BuildEncouragement(Scene& scene, ColoringSection& section) {
  Transform& root = ControlsCanvas(scene, "Encouragement");
  Image* image = UiFactory::CreateImage(root, "EncouragementIMG", {{0.5f, 0.5f}, {460, 201}}, kWhite);
  image->raycastTarget = false;
  if (!section.encouragements.empty()) image->sprite = section.encouragements.front();
  section.encouragementIMG = image;
  section.encouragementRT = image->gameObject().GetComponent<RectTransform>();
  auto* element = image->gameObject().AddComponent<UiElement>();
  element->startVisible = false;
  element->hideTransition.duration = 0.3f;
  Ref<UiElement> owner(element);
  element->Shown.AddListener(element, [owner] {
    KeloUtilities::CompactCouroutines::StartCompactRoutine(owner.get(), kEncouragementSeconds, 0, {}, {},
                                                           [owner] {
                                                             if (owner) owner->SetVisibility(false);
                                                           });
  });
  section.encouragementUIE = element;
}

}  // namespace

void BuildSectionControls(Scene& scene, StickingSection& sticking, ColoringSection& coloring) {
  coloring.pens.emplace_back(BuildPen(scene));
  BuildPenRestPoint(scene, coloring);
  BuildStickingControls(scene, sticking);
  BuildColoringScreen(scene, coloring);
  BuildEncouragement(scene, coloring);
}
