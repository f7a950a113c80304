/*
 * Tells the type registry which members of the flow components content may set or call. Each block
 * pairs a text name with a member pointer: Field entries receive values from scenes and templates,
 * and Method entries are operations that buttons can call by name. The text is the link to saved
 * content, while the pointer is checked by the compiler, so renaming a member in C++ requires a
 * new pointer here but not a new text. Runtime state is left out, because the components work it
 * out or load it themselves.
 */
#include "game/flow/FlowTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/flow/AdminController.h"
#include "game/flow/GameManager.h"
#include "game/flow/SettingsManager.h"
#include "game/flow/StickerData.h"
#include "game/rewards/WinScreen.h"

// A component's new designer field needs an entry here as well as its declaration; without one,
// content has no name by which to set it.
void RegisterFlowTypes(Engine::TypeRegistry& types) {
  // The sections' common fields; each section type takes them over with Inherits<LevelSection>().
  types.Record<LevelSection>("LevelSection")
      .Field("camView", &LevelSection::camView)
      .Field("camViewChangeDuration", &LevelSection::camViewChangeDuration);
  // The surface's list of stuck stickers is not registered: it is the player's progress, not
  // something a designer sets.
  types.Component<StickingSurface>("StickingSurface")
      .Field("surfaceId", &StickingSurface::surfaceId)
      .Field("extents", &StickingSurface::extents)
      .Field("stickersScale", &StickingSurface::stickersScale);
  // The start sticker index is left out because GameManager computes it in Awake from the
  // stickersCount of the chapters before it.
  types.Component<Chapter>("Chapter")
      .Field("stickersCount", &Chapter::stickersCount)
      .Field("stickingSurface", &Chapter::stickingSurface)
      .Field("camView", &Chapter::camView)
      .Field("unlockedCamView", &Chapter::unlockedCamView);
  types.Component<StickerData>("StickerData")
      .Field("stickingSize", &StickerData::stickingSize)
      .Field("coloringCamView", &StickerData::coloringCamView);
  // QuitLevel is the one operation of the level cycle offered to buttons here.
  types.Component<LevelManager>("LevelManager")
      .Field("sections", &LevelManager::sections)
      .Field("levelScreenMENU", &LevelManager::levelScreenMENU)
      .Field("sectionBullets", &LevelManager::sectionBullets)
      .Field("sectionWonClips", &LevelManager::sectionWonClips)
      .Field("levelWonClips", &LevelManager::levelWonClips)
      .Method("QuitLevel", &LevelManager::QuitLevel);
  // Saved progress, such as the current chapter and the pack states, has no entry: GameManager
  // reads it from the key-value store. The texts count exactly as spelled,
  // "specialStickerIndecies" and "levleWinDiamondAnim" included, so respelling one cuts off the
  // content that uses it.
  types.Component<GameManager>("GameManager")
      .Field("stickersOrder", &GameManager::stickersOrder)
      .Field("stickersPerPack", &GameManager::stickersPerPack)
      .Field("specialStickerIndecies", &GameManager::specialStickerIndecies)
      .Field("chapters", &GameManager::chapters)
      .Field("levelManager", &GameManager::levelManager)
      .Field("winScreen", &GameManager::winScreen)
      .Field("cam", &GameManager::cam)
      .Field("homeCamView", &GameManager::homeCamView)
      .Field("winCamView", &GameManager::winCamView)
      .Field("stickerPoint", &GameManager::stickerPoint)
      .Field("homeScreenMENU", &GameManager::homeScreenMENU)
      .Field("levelSelectionMENU", &GameManager::levelSelectionMENU)
      .Field("touchBlocker", &GameManager::touchBlocker)
      .Field("levelTitleTXT", &GameManager::levelTitleTXT)
      .Field("instructionsUIEG", &GameManager::instructionsUIEG)
      .Field("instructionsTXT", &GameManager::instructionsTXT)
      .Field("analyticsOn", &GameManager::analyticsOn)
      .Field("analyticsOffIndicator", &GameManager::analyticsOffIndicator)
      .Field("instructionsOn", &GameManager::instructionsOn)
      .Field("levleWinDiamondAnim", &GameManager::levleWinDiamondAnim)
      .Method("HomePlayButton", &GameManager::HomePlayButton)
      .Method("StartLevel", &GameManager::StartLevel)
      .Method("GoToHome", &GameManager::GoToHome)
      .Method("OpenLevelSelection", &GameManager::OpenLevelSelection);
  using S = SettingsManager;
  // The alias only shortens the member pointers; the registered name remains "SettingsManager".
  types.Component<S>("SettingsManager")
      .Field("musicPlayer", &S::musicPlayer)
      .Field("settingsPUP", &S::settingsPUP)
      .Field("sfxToggleImage", &S::sfxToggleImage)
      .Field("musicToggleImage", &S::musicToggleImage)
      .Field("sfxOnSprite", &S::sfxOnSprite)
      .Field("sfxOffSprite", &S::sfxOffSprite)
      .Field("musicOnSprite", &S::musicOnSprite)
      .Field("musicOffSprite", &S::musicOffSprite)
      .Field("privacyPolicyBTN", &S::privacyPolicyBTN)
      .Method("ShowSettings", &S::ShowSettings)
      .Method("ToggleSFXMute", &S::ToggleSFXMute)
      .Method("ToggleMusicMute", &S::ToggleMusicMute)
      .Method("ShowPrivacyPolicy", &S::ShowPrivacyPolicy);
  using A = AdminController;
  // The click count and the UI state stay unregistered, so each scene load starts them at their
  // initial values. ResetClickCounts is offered beside AdminPanelClick so that content can decide
  // when an unfinished run of taps is dropped.
  types.Component<A>("AdminController")
      .Field("adminControllerPUP", &A::adminControllerPUP)
      .Field("upgradesManager", &A::upgradesManager)
      .Field("gameManager", &A::gameManager)
      .Field("customizationScreen", &A::customizationScreen)
      .Field("levelManager", &A::levelManager)
      .Field("InGameUI", &A::InGameUI)
      .Field("uiToggleText", &A::uiToggleText)
      .Field("instructionsToggleText", &A::instructionsToggleText)
      .Field("adminButton", &A::adminButton)
      .Field("itemUnlockedClips", &A::itemUnlockedClips)
      .Field("clicksTargetCount", &A::clicksTargetCount)
      .Method("ShowAdminPanel", &A::ShowAdminPanel)
      .Method("AdminPanelClick", &A::AdminPanelClick)
      .Method("ResetClickCounts", &A::ResetClickCounts)
      .Method("UnlockAllLevels", &A::UnlockAllLevels)
      .Method("UnlockAllCustomizations", &A::UnlockAllCustomizations)
      .Method("GiveCurrency", &A::GiveCurrency)
      .Method("ToggleUI", &A::ToggleUI)
      .Method("ToggleInstructions", &A::ToggleInstructions)
      .Method("DisplayDebugger", &A::DisplayDebugger)
      .Method("DisplayGDPR", &A::DisplayGDPR)
      .Method("ResetGame", &A::ResetGame);
}
