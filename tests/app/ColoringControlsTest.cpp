// The colouring section's pen, encouragement and progress bar as the main scene's file sets them up.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/coloring/ColoringSection.h"
#include "tests/app/support/MainSceneFixture.h"

namespace Engine::Testing {
namespace {

class ColoringControlsTest : public MainSceneFixture {
 protected:
  // The scene is built before each test body runs. Get may yield null, and a constructor can't use
  // ASSERT, so each test checks the pointer first.
  ColoringControlsTest() {
    Build();
    coloring = Get<ColoringSection>("ColoringSection");
  }
  ColoringSection* coloring = nullptr;
};

TEST_F(ColoringControlsTest, ThePenChangesColourWithItsClipAndABurstOfDrops) {
  ASSERT_NE(coloring, nullptr);
  ASSERT_EQ(coloring->pens.size(), 1u);
  ColoringPen& pen = *coloring->pens[0];
  const Animation* animation = pen.gameObject().GetComponent<Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_NEAR(animation->ClipLength(ColoringPen::kColorChangeClip), 0.6f, 1e-4f);
  // The pen's own duration has to equal the clip's length, 0.6 s; change one and the other must
  // follow.
  EXPECT_NEAR(pen.changeColorAnimDuration, 0.6f, 1e-4f);
  ASSERT_TRUE(pen.colorChangePS);
  EXPECT_FALSE(pen.colorChangePS->isPlaying());  // it only bursts
  ASSERT_TRUE(pen.colorChangePS->material);
  ASSERT_TRUE(pen.colorChangePS->material->mainTexture());
  EXPECT_EQ(pen.colorChangePS->material->mainTexture()->width(), 64);
  // Building the scene must log nothing at these levels, so a new warning during set-up fails this
  // test too.
  EXPECT_TRUE(LogLines(LogLevel::Error).empty());
  EXPECT_TRUE(LogLines(LogLevel::Warning).empty());
}

// The pen rests at the sticker's lower right, held as it paints, wherever the view is fitted.
TEST_F(ColoringControlsTest, ThePenRestsInTheColouringViewHeldAsItPaints) {
  ASSERT_NE(coloring, nullptr);
  ASSERT_TRUE(coloring->penRestPoint && coloring->camView);
  const Transform& rest = coloring->penRestPoint->transform();
  // Being a child of the view, the rest point moves along when the view is fitted.
  EXPECT_EQ(rest.parent(), &coloring->camView->transform());
  // Parent rotation times child rotation gives the pen's rotation in the space of the view's
  // parent, which is where penColoringEuler is compared.
  const quat held = coloring->camView->transform().localRotation * rest.localRotation;
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
  EXPECT_GT(std::abs(glm::dot(held, Euler(coloring->penColoringEuler))), 0.9999f);
  ASSERT_EQ(coloring->pens.size(), 1u);
  EXPECT_EQ(coloring->pens[0]->gameObject().name, "Pen");
}

TEST_F(ColoringControlsTest, EncouragementsHaveTheirPicturesSoundsAndAHiddenPictureThatLetsTapsThrough) {
  ASSERT_NE(coloring, nullptr);
  ASSERT_EQ(coloring->encouragements.size(), 6u);
  for (const auto& sprite : coloring->encouragements) {
    ASSERT_TRUE(sprite->texture) << sprite->name;
    EXPECT_EQ(sprite->texture->width(), 512) << sprite->name;
  }
  EXPECT_EQ(coloring->encouragementSFX.size(), 3u);
  ASSERT_TRUE(coloring->encouragementIMG);
  // With raycastTarget off the picture takes no taps, even while it is showing.
  EXPECT_FALSE(coloring->encouragementIMG->raycastTarget);
  ASSERT_TRUE(coloring->encouragementUIE);
  Step();
  EXPECT_FALSE(coloring->encouragementUIE->IsVisible());
  coloring->encouragementUIE->SetVisibility(true);
  // Nothing here hides the picture again: it must still be visible 0.5 s after being shown and
  // gone by 1.5 s.
  StepFor(0.5f);
  EXPECT_TRUE(coloring->encouragementUIE->IsVisible());
  StepFor(1);
  EXPECT_FALSE(coloring->encouragementUIE->IsVisible());  // it leaves by itself
}

}  // namespace
}  // namespace Engine::Testing
