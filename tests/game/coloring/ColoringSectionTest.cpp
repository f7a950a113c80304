#include "game/coloring/ColoringSection.h"

#include <algorithm>
#include <set>
#include "engine/physics/BoxCollider.h"

#include "engine/core/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/customization/CustomizationTypes.h"
#include "tests/kit/utilities/sound/SFXTesting.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/SilentClip.h"

namespace Engine::Testing {
namespace {

constexpr int kTexels = 64;

// A two-part sticker (part 1 the left half, part 2 the right) facing a camera, one pen whose skin
// shows its colour, and the colouring section wired to both. The sticker's textures and mask are
// `texels` wide and high.
class ColoringSectionTest : public ContentFixture {
 protected:
  explicit ColoringSectionTest(int texels = kTexels) : texels(texels) {
    RegisterCustomizationTypes(TypeRegistry::Global());
    // The pen's skin template names a renderer; the engine's own registration may come later.
    if (!TypeRegistry::Global().FindByName("MeshRenderer"))
      TypeRegistry::Global().Component<MeshRenderer>("MeshRenderer");
    WriteFile("PenSkins/Pen_0.template.json", R"({"objects": [{"name": "Pen_0",
      "components": [{"type": "MeshRenderer"}, {"type": "PenSkin", "myRenderer": "Pen_0"}]}]})");
    GameObject* camera = scene().CreateObject("Main Camera");
    camera->transform().localPosition = vec3(0, 0, -5);
    camera->AddComponent<Camera>();
    BuildPen();
    BuildSticker();
    GameObject* rest = scene().CreateObject("Pen Rest");
    rest->transform().localPosition = vec3(2, 0, -1);
    section = scene().CreateObject("Coloring")->AddComponent<ColoringSection>();
    section->pointerOffsetPercentage = vec2(0);
    section->brushRadius = 8;
    section->pens.emplace_back(pen);
    section->penRestPoint = rest;
    section->fillMat = TexturedMaterial(Color32(255, 255, 255, 200));
    section->coloringMat = std::make_shared<Material>("Unlit", BlendMode::Transparent);
    section->stickerBaseMat = stickerObject->GetComponent<MeshRenderer>()->materials()[0];
    BuildEncouragement();
    Step(1.0f / 60, 10);  // the pen's skin arrives
    GameObject* skin = pen->gameObject().GetComponent<ObjectSkinner>()->CurrentSkin();
    if (skin) skin->GetComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
    section->on10PercentColored.AddListener([this] { ++tenPercentEvents; });
    section->OnSectionFinished.AddListener([this] { ++finished; });
  }

  std::shared_ptr<Material> TexturedMaterial(Color32 color) const {
    auto texture = std::make_shared<Texture>(texels, texels, false);
    texture->Fill(color);
    auto material = std::make_shared<Material>("Unlit");
    material->SetMainTexture(texture);
    return material;
  }

  void BuildPen() {
    GameObject* penObject = scene().CreateObject("Pen");
    penObject->SetActive(false);
    auto* skinner = penObject->AddComponent<ObjectSkinner>();
    skinner->skinsPath = "PenSkins";
    skinner->defaultSkin = "Pen_0";
    skinner->autoLoadSavedSkin = true;
    pen = penObject->AddComponent<ColoringPen>();
    penObject->SetActive(true);
  }

  void BuildSticker() {
    stickerObject = scene().CreateObject("Cat");
    stickerObject->layer = 9;
    stickerObject->SetActive(false);
    auto* renderer = stickerObject->AddComponent<MeshRenderer>();
    renderer->mesh = std::make_shared<Mesh>(Mesh::Grid(vec2(2, 2), 4, 4));
    renderer->SetSharedMaterial(TexturedMaterial(Color32(90, 160, 220, 255)));
    stickerObject->AddComponent<MeshCollider>();
    // Like every sticker template: the peeling box lies just in front of the mesh.
    stickerObject->AddComponent<BoxCollider>()->size = vec3(2, 2, 0.02f);
    stickerObject->AddComponent<StickerData>();
    auto* coloring = stickerObject->AddComponent<StickerColoring>();
    std::vector<uint8_t> mask(static_cast<size_t>(texels * texels));
    std::vector<int32_t> pixels(2, 0);
    for (int i = 0; i < texels * texels; ++i) {
      const uint8_t part = (i % texels) < texels / 2 ? 1 : 2;
      mask[static_cast<size_t>(i)] = part;
      ++pixels[part - 1u];
    }
    auto data = std::make_shared<ColoringData>();
    data->SetBaked(texels, texels, mask, pixels, {Color(1, 0, 0, 1), Color(0, 0, 1, 1)});
    coloring->coloringMask = data;
    coloring->outlineMat = std::make_shared<Material>("Unlit");
    stickerObject->SetActive(true);
    sticker = coloring;
  }

  // A 200 x 100 picture on a canvas, two pictures to show in it and two sounds.
  void BuildEncouragement() {
    GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Image* image =
        UiFactory::CreateImage(canvas->transform(), "Encouragement", {{0.5f, 0.5f}, {200, 100}}, kWhite);
    section->encouragementIMG = image;
    section->encouragementRT = image->gameObject().GetComponent<RectTransform>();
    auto* element = image->gameObject().AddComponent<UiElement>();
    element->SetVisibilityImmediate(false);
    section->encouragementUIE = element;
    for (const char* name : {"Great", "Super"}) {
      section->encouragements.push_back(std::make_shared<Sprite>());
      section->encouragements.back()->name = name;
    }
    section->encouragementSFX = {Engine::Testing::SilentClip(), Engine::Testing::SilentClip()};
    sounds = KeloUtilities::Testing::MakeSFXPlayer(scene(), 4);
  }

  // Checks that the picture is one of the section's, shows, and sits inside the screen's margins (an
  // eighth of the width and a sixth of the height, plus half the picture).
  void ExpectEncouragementShown() const {
    const auto& pictures = section->encouragements;
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), section->encouragementIMG->sprite), pictures.end());
    EXPECT_TRUE(section->encouragementUIE->IsVisible());
    const Rect rect = section->encouragementRT->screenRect();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    EXPECT_GE(rect.x, w / 8 - 0.01f);
    EXPECT_LE(rect.x + rect.width, w - w / 8 + 0.01f);
    EXPECT_GE(rect.y, h / 6 - 0.01f);
    EXPECT_LE(rect.y + rect.height, h - h / 6 + 0.01f);
  }

  // The screen pixel of texture coordinate `uv` on the sticker (u grows to +x, v to +y).
  vec2 Pixel(vec2 uv) const {
    const vec3 world = vec3((uv.x - 0.5f) * 2, (uv.y - 0.5f) * 2, 0);
    return vec2(Camera::main()->WorldToScreenPoint(world));
  }

  // Holds the finger down and sweeps rows across the part [u0, u1) of the texture, one frame a step,
  // until the part's fraction reaches `stopAt` or the sweep ends.
  void Sweep(float u0, float u1, float stopAt, bool release = true) {
    Press(Pixel({u0 + 0.02f, 0.05f}));
    Step();
    for (float v = 0.05f; v < 1 && sticker->CurrentPartFillAmount() < stopAt; v += 0.06f) {
      for (float u = u0 + 0.02f; u < u1 && sticker->CurrentPartFillAmount() < stopAt; u += 0.06f) {
        Move(Pixel({u, v}));
        Step();
      }
    }
    if (release) {
      Release(Input::pointerPosition());
      Step();
    }
  }

  void Activate() {
    section->ActivateSection(stickerObject);
    StepFor(1.2f);  // the pen reaches its rest point
  }

  const int texels;
  ColoringSection* section = nullptr;
  ColoringPen* pen = nullptr;
  StickerColoring* sticker = nullptr;
  GameObject* stickerObject = nullptr;
  KeloUtilities::SFXPlayer* sounds = nullptr;
  int tenPercentEvents = 0;
  int finished = 0;
};

TEST_F(ColoringSectionTest, SetUpColoursThePenAndSendsItToRest) {
  Activate();
  EXPECT_EQ(pen->CurrentColor(), Color(1, 0, 0, 1));
  EXPECT_NEAR(glm::distance(pen->transform().position(), vec3(2, 0, -1)), 0.0f, 1e-4f);
  EXPECT_EQ(sticker->CurrentPartNumber(), 1);
}

TEST_F(ColoringSectionTest, StrokesColourEveryPartAndFinishOnce) {
  Activate();
  Sweep(0, 0.5f, 1);
  EXPECT_EQ(section->CurrentPartIndex(), 1);
  EXPECT_EQ(tenPercentEvents, 1);
  StepFor(1);  // the pen's colour change
  EXPECT_EQ(pen->CurrentColor(), Color(0, 0, 1, 1));
  Sweep(0.5f, 1, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(tenPercentEvents, 1);  // once per activation
  EXPECT_EQ(stickerObject->GetComponent<MeshRenderer>()->materialCount(), 1);
  Sweep(0, 1, 1);  // strokes after the finish do nothing
  EXPECT_EQ(finished, 1);
}

TEST_F(ColoringSectionTest, EveryFinishedPartPopsUpAnEncouragementWithASound) {
  Activate();
  EXPECT_FALSE(section->encouragementUIE->IsVisible());
  Sweep(0, 0.5f, 1);
  Step();
  ExpectEncouragementShown();
  ASSERT_EQ(KeloUtilities::Testing::PlayedSounds(*sounds).size(), 1u);
  StepFor(1);
  Sweep(0.5f, 1, 1);
  ASSERT_EQ(finished, 1);
  Step();
  ExpectEncouragementShown();  // the last part too, after the section has finished
  EXPECT_EQ(KeloUtilities::Testing::PlayedSounds(*sounds).size(), 2u);
}

TEST_F(ColoringSectionTest, EncouragementsDrawPicturePlaceSoundVolumeAndPitchAtRandomWithinTheirRanges) {
  Activate();
  std::set<std::string> pictures;
  std::set<std::shared_ptr<AudioClip>> clips;
  vec2 low(1e9f), high(-1e9f);
  for (int i = 0; i < 200; ++i) {
    section->DisplayRandomEncouragement();
    Step();  // the canvas lays the picture out
    ExpectEncouragementShown();
    pictures.insert(section->encouragementIMG->sprite->name);
    low = glm::min(low, section->encouragementRT->screenRect().center());
    high = glm::max(high, section->encouragementRT->screenRect().center());
    const KeloUtilities::Testing::PlayedSound played = KeloUtilities::Testing::PlayedSounds(*sounds).back();
    clips.insert(played.clip);
    EXPECT_GE(played.volume, 0.75f);
    EXPECT_LE(played.volume, 1.0f);
    EXPECT_GE(played.pitch, 0.8f);
    EXPECT_LE(played.pitch, 1.2f);
  }
  EXPECT_EQ(pictures.size(), 2u);
  EXPECT_EQ(clips.size(), 2u);
  // The points spread over most of the allowed area, not one fixed place.
  EXPECT_GT(high.x - low.x, 0.5f * (Screen::width() * 0.75f - 200));
  EXPECT_GT(high.y - low.y, 0.5f * (Screen::height() * 2 / 3.0f - 100));
}

// The picture never lands on the artwork: above the sticker or below it, both used.
TEST_F(ColoringSectionTest, EncouragementsLandClearOfTheSticker) {
  Activate();
  vec2 low(1e9f), high(-1e9f);
  for (int corner = 0; corner < 4; ++corner) {
    const vec2 pixel(Camera::main()->WorldToScreenPoint(vec3(corner % 2 ? 1 : -1, corner / 2 ? 1 : -1, 0)));
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  int above = 0, below = 0;
  for (int i = 0; i < 100; ++i) {
    section->DisplayRandomEncouragement();
    Step();
    ExpectEncouragementShown();
    const Rect picture = section->encouragementRT->screenRect();
    const bool clear = picture.y >= high.y || picture.yMax() <= low.y;
    EXPECT_TRUE(clear) << "picture " << picture.y << " to " << picture.yMax() << ", sticker " << low.y
                       << " to " << high.y;
    above += picture.y >= high.y;
    below += picture.yMax() <= low.y;
  }
  EXPECT_GT(above, 10);
  EXPECT_GT(below, 10);
}

// Each finished part bursts confetti in its colour where it lies, with a pop; the finished sticker
// bursts confetti in all its colours over its middle.
TEST_F(ColoringSectionTest, FinishedPartsAndTheFinishedStickerBurstConfetti) {
  auto* partBurst = scene().CreateObject("PartBurst")->AddComponent<ParticleSystem>();
  partBurst->playOnAwake = false;
  partBurst->maxParticles = 500;
  auto* stickerBurst = scene().CreateObject("StickerBurst")->AddComponent<ParticleSystem>();
  stickerBurst->playOnAwake = false;
  stickerBurst->maxParticles = 500;
  section->partBurst = partBurst;
  section->stickerBurst = stickerBurst;
  const auto pop = Engine::Testing::SilentClip();
  section->partDoneSFX = {pop};
  Activate();
  Sweep(0, 0.5f, 1);
  ASSERT_EQ(sticker->CurrentPartNumber(), 2);
  EXPECT_EQ(partBurst->particleCount(), section->partBurstCount);
  EXPECT_EQ(stickerBurst->particleCount(), 0);
  EXPECT_NEAR(glm::distance(partBurst->transform().position(), vec3(-0.5f, 0, 0)), 0, 0.05f)
      << "the middle of the left half";
  EXPECT_EQ(partBurst->startColors.front(), Color(1, 0, 0, 1));
  const auto played = KeloUtilities::Testing::PlayedSounds(*sounds);
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const auto& p) { return p.clip == pop; }));
  StepFor(1);
  Sweep(0.5f, 1, 1);
  ASSERT_EQ(finished, 1);
  EXPECT_EQ(stickerBurst->particleCount(), section->stickerBurstCount);
  EXPECT_NEAR(glm::distance(stickerBurst->transform().position(), vec3(0)), 0, 0.05f);
  const std::vector<Color>& colours = stickerBurst->startColors;
  EXPECT_NE(std::find(colours.begin(), colours.end(), Color(1, 0, 0, 1)), colours.end());
  EXPECT_NE(std::find(colours.begin(), colours.end(), Color(0, 0, 1, 1)), colours.end());
}

TEST_F(ColoringSectionTest, AReleaseAbove90PercentCompletesThePart) {
  Activate();
  Sweep(0, 0.5f, 0.95f);
  ASSERT_GT(sticker->CurrentPartNumber(), 1) << "released at " << sticker->CurrentPartFillAmount();
  EXPECT_EQ(section->CurrentPartIndex(), 1);
  EXPECT_FALSE(section->IsDrawing());
}

TEST_F(ColoringSectionTest, AReleaseBelow90PercentKeepsThePartAndThePenGlidesBack) {
  Activate();
  Sweep(0, 0.5f, 0.85f);
  const float fill = sticker->CurrentPartFillAmount();
  ASSERT_LT(fill, 0.9f);
  EXPECT_EQ(sticker->CurrentPartNumber(), 1);
  StepFor(0.5f);
  EXPECT_GT(glm::distance(pen->transform().position(), vec3(2, 0, -1)), 0.01f);  // still gliding
  StepFor(0.6f);
  EXPECT_NEAR(glm::distance(pen->transform().position(), vec3(2, 0, -1)), 0.0f, 1e-4f);
}

TEST_F(ColoringSectionTest, HoldingThroughAPartChangeGoesOnPaintingTheNextPart) {
  Activate();
  Sweep(0, 0.5f, 1, false);
  ASSERT_EQ(section->CurrentPartIndex(), 1);
  StepFor(0.6f);  // the colour change calls back at 0.7 of its 0.6 s
  EXPECT_TRUE(section->IsDrawing());
  Move(Pixel({0.75f, 0.5f}));
  Step(1.0f / 60, 15);
  EXPECT_GT(sticker->CurrentPartFillAmount(), 0.0f);
}

TEST_F(ColoringSectionTest, QuittingStopsPaintingAndRaisesNothing) {
  Activate();
  Sweep(0, 0.5f, 0.3f, false);
  section->DeactivateSection();
  Sweep(0, 0.5f, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(sticker->CurrentPartNumber(), 1);
}

// A finger that crosses most of a part between two frames paints the line it went along, not two
// dots: two stamps of radius 8 cover at most 360 of the part's 2,048 texels (0.18).
TEST_F(ColoringSectionTest, AFastSwipePaintsTheWholeLineBetweenTwoFrames) {
  Activate();
  Press(Pixel({0.05f, 0.5f}));
  Step();
  Move(Pixel({0.45f, 0.5f}));
  Step();
  EXPECT_GT(sticker->CurrentPartFillAmount(), 0.2f);
  Release(Pixel({0.45f, 0.5f}));
  Step();
}

// Between two frames a stroke stamps every half a radius along the line, at most 32 times, so that one
// frame's work stays bounded. Row iy - radius of a stamp at row iy holds one texel (dx = 0), so that
// row of a level stroke counts its stamps: the press's, those between, and the move's.
class ColoringStrokeTest : public ColoringSectionTest {
 protected:
  ColoringStrokeTest() : ColoringSectionTest(256) {}

  // Painted texels of one row of the colouring texture.
  int PaintedInRow(int row) const {
    const Texture& painted = *stickerObject->GetComponent<StickerColoring>()->Layer(2)->mainTexture();
    int count = 0;
    for (int x = 0; x < painted.width(); ++x) count += painted.GetPixel(x, row).a == 255;
    return count;
  }
};

TEST_F(ColoringStrokeTest, AFastSwipeStampsEveryHalfRadiusAndAtMost32TimesBetweenTwoFrames) {
  struct Case {
    int radius;
    float fromTexel, toTexel;  // along row 128.5, within part 1 (texels 0 to 127)
    int stamps;
  };
  const Case cases[] = {
      {8, 4.5f, 46.5f, 12},   // 42 texels: 10 stamps 4 apart between, and both ends
      {2, 4.5f, 124.5f, 34},  // 120 texels would take 120 stamps 1 apart: 32, and both ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("radius " + std::to_string(c.radius));
    section->brushRadius = c.radius;
    Activate();
    const float v = 128.5f / texels;
    Press(Pixel({c.fromTexel / texels, v}));
    Step();
    Move(Pixel({c.toTexel / texels, v}));
    Step();
    EXPECT_EQ(PaintedInRow(128 - c.radius), c.stamps);
    Release(Pixel({c.toTexel / texels, v}));
    Step();
    section->DeactivateSection();
    sticker->CleanInitialization();
  }
}

// The view frames the sticker (2 x 2 in the x-y plane at the origin) with its 0.25 margin in the
// view's own plane, facing it, and also covers the rectangle the designer gave the view, if any.
TEST_F(ColoringSectionTest, TheViewFramesTheStickerInItsOwnPlane) {
  struct Case {
    vec3 placed;
    vec2 size;
    vec3 framedAt;
    vec2 framedSize;
  };
  const Case cases[] = {{vec3(5, 5, 5), vec2(0), vec3(0), vec2(2.25f)},
                        {vec3(1, 0, 3), vec2(4, 1), vec3(0.9375f, 0, 0), vec2(4.125f, 2.25f)}};
  for (const Case& c : cases) {
    GameObject* viewObject = scene().CreateObject("ColoringView");
    viewObject->transform().localPosition = c.placed;
    viewObject->transform().localRotation = Euler(0, 180, 0);
    viewObject->transform().localScale = vec3(c.size, 1);
    auto* view = viewObject->AddComponent<KeloUtilities::KeloCameraView>();
    section->gameObject().SetActive(false);
    auto* framing = scene().CreateObject("Framing")->AddComponent<ColoringSection>();
    framing->pens = section->pens;
    framing->fillMat = section->fillMat;
    framing->coloringMat = section->coloringMat;
    framing->stickerBaseMat = section->stickerBaseMat;
    framing->camView = view;
    Step();  // the section reads the view as placed
    framing->ActivateSection(stickerObject);
    EXPECT_NEAR(glm::distance(viewObject->transform().position(), c.framedAt), 0, 1e-4f);
    EXPECT_NEAR(viewObject->transform().localScale.x, c.framedSize.x, 1e-4f);
    EXPECT_NEAR(viewObject->transform().localScale.y, c.framedSize.y, 1e-4f);
    framing->DeactivateSection();
    scene().Destroy(&framing->gameObject());
    Step();
  }
}

}  // namespace
}  // namespace Engine::Testing
