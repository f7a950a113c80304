/*
 * Makes the baked content the current asset database for the length of a test, then puts back the
 * one that was current before.
 */
#include "tests/app/support/MainSceneFixture.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MainScene.h"

namespace Engine::Testing {

MainSceneFixture::MainSceneFixture() : previous_(&AssetDatabase::Current()) {
  RegisterGameTypes();
  AssetDatabase::SetCurrent(&baked);
}

MainSceneFixture::~MainSceneFixture() {
  AssetDatabase::SetCurrent(previous_);
}

LocalPublisherKitSettings MainSceneFixture::Waiting() {
  LocalPublisherKitSettings settings;
  // In seconds this is more than eleven days, far beyond what a test steps through.
  settings.initializeDelay = 1e6f;
  return settings;
}

GameManager& MainSceneFixture::Build(const LocalPublisherKitSettings& kitSettings) {
  EXPECT_TRUE(BuildMainScene(scene(), kitSettings));
  EXPECT_TRUE(LogLines(LogLevel::Error).empty()) << ::testing::PrintToString(LogLines(LogLevel::Error));
  return *GameManager::Instance();
}

}  // namespace Engine::Testing
