// A small game scene for flow tests: a GameManager with stand-in sections, two chapters whose surfaces
// can be filled by hand, a recording publisher kit, and sticker models "Stickers/StickerN" (a paper
// child and a body) with their low-detail models. Store keys set before Build() are what the game
// loads on creation.
#pragma once

#include <string>
#include <vector>

#include "game/flow/GameManager.h"
#include "tests/game/support/RecordingPublisherKit.h"
#include "tests/game/support/StandInSection.h"
#include "tests/support/ContentFixture.h"

class GameSceneFixture : public Engine::Testing::ContentFixture {
 protected:
  struct Options {
    int stickers = 25;
    int stickersPerPack = 12;
    std::vector<int> chapterStickers = {3, 100};
    std::vector<int> specialStickers = {};
    int sections = 3;
    bool camera = false;  // a camera rig with home and win views
    bool ui = false;      // the menus, section bullets, title and instruction banner
    bool coins = false;   // the consumables store with coins
  };

  // Builds the scene, as the scene file would, and wakes it.
  void Build(const Options& options);
  // Writes the full and low-detail models of sticker `name` into the content folder.
  void WriteStickerModels(const std::string& name);
  void Build() { Build(Options()); }
  // Runs the start-up: the first frames, then the kit's initialisation.
  void StartUp();
  // Finishes every section of the level in play.
  void FinishLevel();
  // Sticks a stand-in sticker on chapter `chapter`'s surface.
  void FillSurface(int chapter, int stickers);

  GameManager& game() { return *game_; }
  LevelManager& levels() { return *levels_; }
  StandInSection& section(int index) { return *sections_[index]; }
  StickingSurface& surface(int chapter) { return *surfaces_[chapter]; }
  UiElement& bullet(int index) { return *levels_->sectionBullets[index]; }
  // Every Shown of the home, level selection and level menus, in order, by menu name.
  std::vector<std::string> shownMenus;
  // A view rectangle at `position`, facing +z.
  KeloUtilities::KeloCameraView* MakeView(const std::string& name, Engine::vec3 position);

  RecordingPublisherKit kit;

 private:
  GameManager* game_ = nullptr;
  LevelManager* levels_ = nullptr;
  std::vector<StandInSection*> sections_;
  std::vector<StickingSurface*> surfaces_;
  void BuildUi();
  void BuildCoins();
  MenuScreen* AddMenu(Engine::Transform& root, const std::string& name);
};
