#include "game/flow/FlowTypes.h"

#include "engine/serialize/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/StickerData.h"
#include "game/rewards/WinScreen.h"

void RegisterFlowTypes(Engine::TypeRegistry& types) {
  // The sections' common fields; each section type takes them over with Inherits<LevelSection>().
  types.Record<LevelSection>("LevelSection")
      .Field("camView", &LevelSection::camView)
      .Field("camViewChangeDuration", &LevelSection::camViewChangeDuration);
  types.Component<StickingSurface>("StickingSurface")
      .Field("surfaceId", &StickingSurface::surfaceId)
      .Field("extents", &StickingSurface::extents)
      .Field("stickersScale", &StickingSurface::stickersScale);
  types.Component<Chapter>("Chapter")
      .Field("stickersCount", &Chapter::stickersCount)
      .Field("stickingSurface", &Chapter::stickingSurface)
      .Field("camView", &Chapter::camView)
      .Field("unlockedCamView", &Chapter::unlockedCamView);
  types.Component<StickerData>("StickerData")
      .Field("stickingSize", &StickerData::stickingSize)
      .Field("coloringCamView", &StickerData::coloringCamView);
  types.Component<LevelManager>("LevelManager")
      .Field("sections", &LevelManager::sections)
      .Field("levelScreenMENU", &LevelManager::levelScreenMENU)
      .Field("sectionBullets", &LevelManager::sectionBullets)
      .Field("sectionWonClips", &LevelManager::sectionWonClips)
      .Field("levelWonClips", &LevelManager::levelWonClips)
      .Method("QuitLevel", &LevelManager::QuitLevel);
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
}
