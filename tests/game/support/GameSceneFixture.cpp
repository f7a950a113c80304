#include "tests/game/support/GameSceneFixture.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/OrvoAdsManager.h"
#include "game/ads/OrvoGDPRManager.h"
#include "kit/casual/consumables/ConsumablesManager.h"
#include "platform/UiScreens.h"

// Writes two files under the same file name in different folders. For "Sticker0" the full model's
// root is "Sticker0", while the low-poly root is "Sticker0_Lowpoly".
void GameSceneFixture::WriteStickerModels(const std::string& name) {
  WriteFile("Stickers/" + name + ".template.json", R"({"objects": [{"name": ")" + name + R"(", "children": [
                {"name": "Paper", "position": [0, -0.01, 0]}, {"name": "Body"}]}]})");
  WriteFile("Stickers_Lowpoly/" + name + ".template.json",
            R"({"objects": [{"name": ")" + name + R"(_Lowpoly"}]})");
}

// Both views made by Build() share this scale and differ in position, home at x = 0 and win at x =
// 10, so a test can tell them apart.
KeloUtilities::KeloCameraView* GameSceneFixture::MakeView(const std::string& name, Engine::vec3 position) {
  auto* view = scene().CreateObject(name)->AddComponent<KeloUtilities::KeloCameraView>();
  view->transform().localPosition = position;
  view->transform().localScale = Engine::vec3(2, 4, 1);
  return view;
}

void GameSceneFixture::Build(const Options& options) {
  for (int i = 0; i < options.stickers; ++i) WriteStickerModels("Sticker" + std::to_string(i));
  // Both lists are appended to below and read by index, so entries from an earlier Build() must go
  // first.
  sections_.clear();
  surfaces_.clear();
  Engine::Scene::ConstructionScope scope(scene());
  scene().CreateObject("OrvoGDPRManager")->AddComponent<OrvoGDPRManager>();
  scene().CreateObject("OrvoAdsManager")->AddComponent<OrvoAdsManager>();
  Engine::GameObject* levelObject = scene().CreateObject("LevelManager");
  levels_ = levelObject->AddComponent<LevelManager>();
  for (int i = 0; i < options.sections; ++i) {
    Engine::GameObject* object =
        scene().CreateObject("Section" + std::to_string(i), &levelObject->transform());
    sections_.push_back(object->AddComponent<StandInSection>());
    levels_->sections.push_back(sections_.back());
  }
  // Collected locally because the game manager that takes the list is created only after the
  // rooms.
  std::vector<Engine::Ref<Chapter>> chapters;
  for (size_t c = 0; c < options.chapterStickers.size(); ++c) {
    // Room names count from 1 and indices from 0: chapterStickers[0] gives "Room1", whose surface
    // is surfaces_[0] with the id "Room1".
    Engine::GameObject* room = scene().CreateObject("Room" + std::to_string(c + 1));
    Engine::GameObject* wall = scene().CreateObject("Wall", &room->transform());
    surfaces_.push_back(wall->AddComponent<StickingSurface>());
    surfaces_.back()->surfaceId = room->name;
    Chapter* chapter = room->AddComponent<Chapter>();
    chapter->stickersCount = options.chapterStickers[c];
    chapter->stickingSurface = surfaces_.back();
    chapters.push_back(chapter);
  }
  game_ = scene().CreateObject("GameManager")->AddComponent<GameManager>();
  // These names must match the model files written at the start of the function.
  for (int i = 0; i < options.stickers; ++i) game_->stickersOrder.push_back("Sticker" + std::to_string(i));
  game_->stickersPerPack = options.stickersPerPack;
  game_->specialStickerIndecies = options.specialStickers;
  game_->chapters = chapters;
  game_->levelManager = levels_;
  if (options.camera) {
    Engine::GameObject* eye = scene().CreateObject("Main Camera");
    eye->AddComponent<Engine::Camera>();
    game_->cam = eye->AddComponent<KeloUtilities::KeloCamera>();
    game_->homeCamView = MakeView("HomeView", Engine::vec3(0, 0, 0));
    game_->winCamView = MakeView("WinView", Engine::vec3(10, 0, 0));
  }
  // Comes after the managers and sections exist, since it writes into game_ and levels_ and makes
  // one bullet per section.
  if (options.ui) BuildUi();
  if (options.coins) BuildCoins();
  game_->stickerPoint = scene().CreateObject("StickerPoint");
  game_->stickerPoint->transform().localPosition = Engine::vec3(0, 1, 0);
}

MenuScreen* GameSceneFixture::AddMenu(Engine::Transform& root, const std::string& name) {
  auto* menu = Engine::UiFactory::CreatePanel(root, name)->gameObject().AddComponent<MenuScreen>();
  // The name is captured by value because the listener outlives this call. Each showing appends
  // it, so shownMenus records the order and any repeats.
  menu->Shown.AddListener([this, name] { shownMenus.push_back(name); });
  return menu;
}

void GameSceneFixture::BuildUi() {
  Engine::GameObject* canvas = scene().CreateObject("Canvas");
  canvas->AddComponent<Engine::Canvas>();
  // CosmeticsSceneFixture finds this panel by the path "Canvas/Screens", so the two names must
  // stay in agreement with it.
  Engine::Transform& root = Engine::UiFactory::CreatePanel(canvas->transform(), "Screens")->transform();
  game_->homeScreenMENU = AddMenu(root, "Home");
  game_->levelSelectionMENU = AddMenu(root, "LevelSelection");
  levels_->levelScreenMENU = AddMenu(root, "LevelScreen");
  root.gameObject().AddComponent<UiScreens>();
  Engine::Transform& level = levels_->levelScreenMENU->transform();
  for (size_t i = 0; i < sections_.size(); ++i) {
    Engine::Image* dot =
        Engine::UiFactory::CreateImage(level, "Bullet" + std::to_string(i), {}, Engine::kWhite);
    // Appended in section order, so bullet i stands for section i.
    levels_->sectionBullets.push_back(dot->gameObject().AddComponent<UiElement>());
  }
  game_->levelTitleTXT = Engine::UiFactory::CreateText(level, "Title", {}, "", 60, Engine::kBlack);
  Engine::RectTransform* banner = Engine::UiFactory::CreatePanel(level, "Instructions");
  game_->instructionsUIEG = banner->gameObject().AddComponent<UiElementGroup>();
  game_->instructionsUIEG->elements.push_back(banner->gameObject().AddComponent<UiElement>());
  game_->instructionsTXT =
      Engine::UiFactory::CreateText(banner->transform(), "Text", {}, "", 60, Engine::kBlack);
}

// Gives the entry an ID but no bar; a derived fixture may attach one through consumables.back().
void GameSceneFixture::BuildCoins() {
  auto* consumables =
      scene().CreateObject("Consumables")->AddComponent<KeloCasualGameKit::ConsumablesManager>();
  auto data = std::make_shared<KeloCasualGameKit::ConsumableData>();
  data->ID = "coins";
  consumables->consumables.emplace_back();
  consumables->consumables.back().Data = data;
}

// Three frames pass before the kit is initialised, so the scene is already running when that
// happens.
void GameSceneFixture::StartUp() {
  Step(1.0f / 60, 3);
  kit.Initialize();
}

void GameSceneFixture::FinishLevel() {
  // The index is read afresh on each pass, and i merely counts. This relies on Finish() moving the
  // level manager on to the next section.
  for (size_t i = 0; i < sections_.size(); ++i) section(levels_->CurrentSectionIndex()).Finish();
}

// The chapter counts from 0, as in surfaces_. Each filler is parented to the surface and also
// passed to StickSticker(); a count of zero adds nothing.
void GameSceneFixture::FillSurface(int chapter, int stickers) {
  for (int i = 0; i < stickers; ++i) {
    Engine::GameObject* sticker = scene().CreateObject("Filler", &surface(chapter).transform());
    surface(chapter).StickSticker(*sticker);
  }
}
