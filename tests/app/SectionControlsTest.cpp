/*
 * Checks the pen and the encouragements of the colouring section inside a fully built main scene.
 * The fixture makes the build's content folder the current asset database, builds the scene and
 * keeps a pointer to its section, whose public fields the tests then read. The encouragement test
 * also steps time forward to watch the picture show and leave.
 */
#include "app/SectionControls.h"

#include <gtest/gtest.h>

#include "app/App.h"
#include "app/MainScene.h"

#include "engine/animation/Animation.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/particles/ParticleSystem.h"
#include "game/coloring/ColoringSection.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

// The colouring section as the main scene loads it from the build's content folder, with the controls
// built after it in code.
class SectionControlsTest : public Testing::EngineFixture {
 protected:
  SectionControlsTest() : previous(&AssetDatabase::Current()) {
    RegisterGameTypes();
    // `previous` was taken in the initialiser list, before this switch, so the destructor can put
    // it back.
    AssetDatabase::SetCurrent(&baked);
    LocalPublisherKitSettings waiting;  // the game stays on its home screen
    waiting.initializeDelay = 1e6f;
    // gtest's ASSERT macros cannot be used in a constructor, so a failed build is only recorded
    // here and the tests check `coloring` themselves.
    EXPECT_TRUE(BuildMainScene(scene(), waiting));
    coloring = scene().Find("ColoringSection")->GetComponent<ColoringSection>();
  }
  ~SectionControlsTest() override { AssetDatabase::SetCurrent(previous); }

  AssetDatabase baked{STICKER_ROOM_CONTENT_DIR};
  AssetDatabase* previous;
  ColoringSection* coloring = nullptr;
};

TEST_F(SectionControlsTest, ThePenChangesColourWithItsClipAndABurstOfDrops) {
  ASSERT_NE(coloring, nullptr);
  ASSERT_EQ(coloring->pens.size(), 1u);
  ColoringPen& pen = *coloring->pens[0];
  const Animation* animation = pen.gameObject().GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_NEAR(animation->ClipLength(ColoringPen::kColorChangeClip), 0.6f, 1e-4f);
  // The clip's length and the pen's own duration are separate values that have to agree: changing
  // just one of them fails here.
  EXPECT_NEAR(pen.changeColorAnimDuration, 0.6f, 1e-4f);
  ASSERT_TRUE(pen.colorChangePS);
  EXPECT_FALSE(pen.colorChangePS->isPlaying());  // it only bursts
  ASSERT_TRUE(pen.colorChangePS->material);
  ASSERT_TRUE(pen.colorChangePS->material->mainTexture());
  EXPECT_EQ(pen.colorChangePS->material->mainTexture()->width(), 64);
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty());
}

TEST_F(SectionControlsTest, EncouragementsHaveTheirPicturesSoundsAndAHiddenPictureThatLetsTapsThrough) {
  ASSERT_NE(coloring, nullptr);
  ASSERT_EQ(coloring->encouragements.size(), 6u);
  for (const auto& sprite : coloring->encouragements) {
    ASSERT_TRUE(sprite->texture) << sprite->name;
    EXPECT_EQ(sprite->texture->width(), 512) << sprite->name;
  }
  EXPECT_EQ(coloring->encouragementSFX.size(), 3u);
  ASSERT_TRUE(coloring->encouragementIMG);
  EXPECT_FALSE(coloring->encouragementIMG->raycastTarget);
  ASSERT_TRUE(coloring->encouragementUIE);
  Step();
  EXPECT_FALSE(coloring->encouragementUIE->IsVisible());
  coloring->encouragementUIE->SetVisibility(true);
  // Shown at 0.5 s and gone by 1.5 s, with no call that hides it in between.
  StepFor(0.5f);
  EXPECT_TRUE(coloring->encouragementUIE->IsVisible());
  StepFor(1);
  EXPECT_FALSE(coloring->encouragementUIE->IsVisible());  // it leaves by itself
}

}  // namespace
