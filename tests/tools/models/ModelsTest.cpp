// Every pen, pet, room object and room model the build wrote loads from the content folder and plays
// headless, as the skinners load it: the pen's ink renderer comes first and takes the colouring pen's
// colour, the premium pens wear their shine, each pet reacts to its three triggers with clips on its
// body, each room object's three skins stand in its size, look unlike each other and have icons, and
// each room's furniture stands inside the room's shell with every texture it names.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SharedAsset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/serialize/Template.h"
#include "game/coloring/ColoringPen.h"
#include "game/coloring/ColoringTypes.h"
#include "game/customization/CustomizationShaders.h"
#include "game/customization/CustomizationTypes.h"
#include "game/customization/Pet.h"
#include "game/customization/SkinNames.h"
#include "tests/support/EngineFixture.h"
#include "tools/models/PenModels.h"
#include "tools/models/PetModels.h"
#include "tools/models/RoomModels.h"
#include "tools/models/RoomObjectModels.h"
#include "tools/models/RoomPieces.h"
#include "tools/models/UpgradeModels.h"

namespace Engine::Testing {
namespace {

class ModelsTest : public EngineFixture {
 protected:
  ModelsTest() : assets_(STICKER_ROOM_CONTENT_DIR) {
    RegisterColoringTypes(TypeRegistry::Global());
    RegisterCustomizationTypes(TypeRegistry::Global());
    previous_ = &AssetDatabase::Current();
    AssetDatabase::SetCurrent(&assets_);
  }
  ~ModelsTest() override {
    scene().Clear();
    AssetDatabase::SetCurrent(previous_);
  }

  // A copy of the model `name`, woken and stepped once, with nothing logged as an error.
  GameObject* Spawn(const std::string& name) {
    const auto model = assets_.Load<Template>(name);
    if (!model) return nullptr;
    GameObject* copy = model->Instantiate(scene());
    Step();
    EXPECT_EQ(LogLines(LogLevel::Error), std::vector<std::string>{});
    return copy;
  }

  static void ExpectDrawable(GameObject& model) {
    for (MeshRenderer* renderer : model.GetComponentsInChildren<MeshRenderer>(true)) {
      SCOPED_TRACE(renderer->gameObject().name);
      ASSERT_TRUE(renderer->mesh);
      EXPECT_GT(renderer->mesh->triangleCount(), 0);
      EXPECT_EQ(renderer->mesh->Problem(), "");
      ASSERT_GT(renderer->materialCount(), 0);
      for (const auto& material : renderer->materials()) EXPECT_TRUE(material);
    }
  }

  static std::vector<std::string> PenNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SkinNames::kPenSkinsCount; ++i) names.push_back("Pen_" + std::to_string(i));
    for (int i = 0; i < SkinNames::kPremiumPenSkinsCount; ++i)
      names.push_back("Pen_Premium_" + std::to_string(i));
    return names;
  }

  // The box round every triangle of the model: tighter than the renderers' bounds, which grow round
  // each part's turned box.
  static Bounds DrawnBounds(GameObject& model) {
    std::optional<Bounds> drawn;
    for (const MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
      const mat4 toWorld = part->transform().localToWorldMatrix();
      for (const vec3& vertex : part->mesh->vertices()) {
        const vec3 at(toWorld * vec4(vertex, 1));
        if (!drawn) drawn = Bounds(at, vec3(0));
        drawn->Encapsulate(at);
      }
    }
    return drawn.value_or(Bounds());
  }

  // What a player tells skins apart by: the colour of the part that fills the most of the model's
  // box, and the parts it is made of.
  struct Look {
    std::string mainMaterial;
    std::set<std::string> parts;  // each renderer's path in the model
  };
  static std::string PathIn(const GameObject& model, const Component& part) {
    std::string path = part.gameObject().name;
    for (const Transform* up = part.transform().parent(); up && &up->gameObject() != &model;
         up = up->parent())
      path = up->gameObject().name + "/" + path;
    return path;
  }
  static Look LookOf(GameObject& model) {
    Look look;
    float biggest = -1;
    for (MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
      const vec3 size = part->bounds().size();
      if (size.x * size.y * size.z > biggest) {
        biggest = size.x * size.y * size.z;
        look.mainMaterial = part->materials()[0]->name;
      }
      look.parts.insert(PathIn(model, *part));
    }
    return look;
  }

  AssetDatabase assets_;
  AssetDatabase* previous_ = nullptr;
};

// Two makers writing one name would leave whichever came last (a pen's ink once took a colour's name).
TEST(ModelFilesTest, EveryFileHasItsOwnName) {
  std::set<std::string> names;
  auto files = PenModels::Files();
  for (auto& file : PetModels::Files()) files.push_back(std::move(file));
  for (auto& file : RoomObjectModels::Files()) files.push_back(std::move(file));
  for (auto& file : UpgradeModels::Files()) files.push_back(std::move(file));
  for (auto& file : RoomModels::Files()) files.push_back(std::move(file));
  for (const auto& file : files) EXPECT_TRUE(names.insert(file.first).second) << file.first;
}

TEST_F(ModelsTest, EveryPenShowsItsInkInTheFirstMaterialOfItsTip) {
  for (const std::string& name : PenNames()) {
    SCOPED_TRACE(name);
    GameObject* pen = Spawn(std::string(PenModels::kFolder) + "/" + name);
    ASSERT_TRUE(pen);
    ExpectDrawable(*pen);
    const auto* skin = pen->GetComponent<PenSkin>();
    ASSERT_TRUE(skin && skin->GetMeshRenderer());
    EXPECT_EQ(skin->GetMeshRenderer()->gameObject().name, PenModels::kInkPart);
    EXPECT_EQ(skin->GetMeshRenderer()->materials()[0]->name, PenModels::kInkMaterial);
    // The tip's point is the pen's origin and the pen lies along -z, so that it rests on the
    // painted point and the colour change turns it about its own length.
    Bounds bounds = skin->GetMeshRenderer()->bounds();
    for (MeshRenderer* part : pen->GetComponentsInChildren<MeshRenderer>(true))
      bounds.Encapsulate(part->bounds());
    EXPECT_NEAR(bounds.max().z, 0, 0.01f);
    EXPECT_NEAR(bounds.min().z, -PenModels::kLength, 0.01f);
    const bool premium = name.find("Premium") != std::string::npos;
    const MeshRenderer* body = pen->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
    ASSERT_EQ(body->materialCount(), premium ? 2 : 1);
    if (premium) {
      EXPECT_EQ(body->materials()[1]->shader, CustomizationShaders::kPenShine);
    }
    Destroy(pen);
    Step();
  }
}

TEST_F(ModelsTest, AColoringPenWearingASkinPaintsItsTip) {
  GameObject* penObject = scene().CreateObject("Pen");
  penObject->SetActive(false);
  auto* skinner = penObject->AddComponent<ObjectSkinner>();
  skinner->skinsPath = PenModels::kFolder;
  auto* pen = penObject->AddComponent<ColoringPen>();
  penObject->SetActive(true);
  for (const std::string name : {"Pen_5", "Pen_Premium_2"}) {
    SCOPED_TRACE(name);
    skinner->LoadSkin(name);
    for (int frame = 0; frame < 30 && (!skinner->CurrentSkin() || skinner->CurrentSkin()->name != name);
         ++frame)
      Step();
    ASSERT_TRUE(skinner->CurrentSkin());
    ASSERT_EQ(skinner->CurrentSkin()->name, name);
    const Color coral = Color::FromHex("#FF7B6B");
    pen->SetColor(coral);
    const MeshRenderer* ink = skinner->CurrentSkin()->GetComponent<PenSkin>()->GetMeshRenderer();
    EXPECT_EQ(ink->materials()[0]->color(), coral);
    EXPECT_EQ(pen->CurrentColor(), coral);
    // The other pens keep the shared white ink.
    const auto shared =
        SharedAsset<Material>::Value(assets_.Load<SharedAsset<Material>>(PenModels::kInkMaterial));
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->color(), kWhite);
  }
}

TEST_F(ModelsTest, EveryPetReactsWithThreeClipsOnItsBody) {
  GameObject* none = Spawn("Pets/Pet_0");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->transform().childCount(), 0);
  EXPECT_FALSE(none->GetComponent<Pet>());
  for (int i = 1; i < SkinNames::kPetsCount; ++i) {
    const std::string name = "Pet_" + std::to_string(i);
    SCOPED_TRACE(name);
    GameObject* pet = Spawn(std::string(PetModels::kFolder) + "/" + name);
    ASSERT_TRUE(pet);
    ExpectDrawable(*pet);
    const auto* reacting = pet->GetComponent<Pet>();
    ASSERT_TRUE(reacting && reacting->GetAnimator());
    EXPECT_EQ(reacting->clickAnimationsCount, 3);
    EXPECT_TRUE(pet->GetComponent<BoxCollider>());
    ASSERT_TRUE(pet->transform().Find(PetModels::kBody));
    Animator& animator = *reacting->GetAnimator();
    for (int click = 1; click <= 3; ++click) {
      const std::string trigger = Pet::kClickedTrigger + std::to_string(click);
      ASSERT_TRUE(animator.HasTrigger(trigger)) << trigger;
      ASSERT_TRUE(animator.SetTrigger(trigger));
      ASSERT_TRUE(animator.currentClip());
      for (const AnimationCurveBinding& curve : animator.currentClip()->curves)
        EXPECT_EQ(curve.path, PetModels::kBody);
      Step(0.25f);
    }
    EXPECT_EQ(LogLines(LogLevel::Warning), std::vector<std::string>{});
    Destroy(pet);
    Step();
  }
}

TEST_F(ModelsTest, EveryRoomObjectSkinStandsInItsObjectsSizeAndLooksUnlikeItsSiblings) {
  ASSERT_EQ(RoomObjectModels::Objects().size(), 3u) << "one room object per chapter";
  auto* skinner = scene().CreateObject("RoomObject")->AddComponent<ObjectSkinner>();
  for (const RoomObjectModels::RoomObject& object : RoomObjectModels::Objects()) {
    std::vector<Look> looks;
    for (int k = 0; k < RoomObjectModels::kSkinsPerObject; ++k) {
      const std::string name = RoomObjectModels::SkinName(object, k);
      SCOPED_TRACE(name);
      // Worn as the room's skinner wears it, which names the model after the skin.
      const auto model = assets_.Load<Template>(RoomObjectModels::Folder(object) + "/" + name);
      ASSERT_TRUE(model);
      skinner->ApplySkin(*model);
      Step();
      EXPECT_EQ(LogLines(LogLevel::Error), std::vector<std::string>{});
      GameObject* skin = skinner->CurrentSkin();
      ASSERT_TRUE(skin);
      EXPECT_EQ(skin->name, name);
      ExpectDrawable(*skin);
      EXPECT_GE(skin->GetComponentsInChildren<MeshRenderer>(true).size(), 4u) << "a chunky object of parts";
      // It stands on its origin, centred, inside the object's size: the room's spot fits every skin.
      const Bounds drawn = DrawnBounds(*skin);
      EXPECT_NEAR(drawn.min().y, 0, 0.02f);
      EXPECT_LE(drawn.max().y, object.size.y);
      EXPECT_LE(std::max(-drawn.min().x, drawn.max().x) * 2, object.size.x);
      EXPECT_LE(std::max(-drawn.min().z, drawn.max().z) * 2, object.size.z);
      EXPECT_GT(drawn.size().y, object.size.y * 0.5f) << "fills its spot";
      looks.push_back(LookOf(*skin));
    }
    for (size_t a = 0; a < looks.size(); ++a) {
      for (size_t b = a + 1; b < looks.size(); ++b) {
        SCOPED_TRACE(std::string(object.name) + " skins " + std::to_string(a) + " and " + std::to_string(b));
        EXPECT_NE(looks[a].mainMaterial, looks[b].mainMaterial) << "another main colour";
        EXPECT_NE(looks[a].parts, looks[b].parts) << "another shape";
      }
    }
  }
}

// The menus of skin choices show each skin by its icon: a square picture of its own.
TEST_F(ModelsTest, EveryRoomObjectSkinHasAnIconOfItsOwn) {
  for (const RoomObjectModels::RoomObject& object : RoomObjectModels::Objects()) {
    std::vector<std::vector<Color32>> pictures;
    for (int k = 0; k < RoomObjectModels::kSkinsPerObject; ++k) {
      const std::string name =
          std::string(RoomObjectModels::kIconFolder) + "/" + RoomObjectModels::SkinName(object, k);
      SCOPED_TRACE(name);
      // A scene's sprite field of that name takes the whole texture, as the menus' images do.
      const auto texture = SharedAsset<Texture>::Value(assets_.Load<SharedAsset<Texture>>(name));
      ASSERT_TRUE(texture);
      const Sprite icon = Sprite::Whole(texture);
      EXPECT_EQ(icon.size(), vec2(256, 256));
      const std::vector<Color32> texels = texture->GetPixels(icon.rect);
      // Transparent round the sticker's border, so that it sits on any background.
      EXPECT_EQ(texels.front().a, 0);
      for (const auto& sibling : pictures) EXPECT_NE(texels, sibling);
      pictures.push_back(texels);
    }
  }
  EXPECT_EQ(LogLines(LogLevel::Error), std::vector<std::string>{});
}

// Eight upgrades a room, each a few parts that grow in about their own pivots (every top object draws
// something), inside its size: a floor upgrade stands on its origin, a wall one hangs with its back on
// the wall and reaches into the room.
TEST_F(ModelsTest, EveryUpgradeIsMadeOfPartsAndFitsItsPlace) {
  std::map<std::string, int> perRoom;
  for (const UpgradeModels::Model& model : UpgradeModels::Models()) {
    SCOPED_TRACE(UpgradeModels::TemplateName(model));
    ++perRoom[model.room];
    GameObject* upgrade = Spawn(UpgradeModels::TemplateName(model));
    ASSERT_TRUE(upgrade);
    ExpectDrawable(*upgrade);
    ASSERT_GE(upgrade->transform().childCount(), 2) << "parts to grow in";
    for (int i = 0; i < upgrade->transform().childCount(); ++i) {
      const GameObject& part = upgrade->transform().GetChild(i)->gameObject();
      EXPECT_TRUE(part.GetComponentInChildren<MeshRenderer>(true)) << part.name;
    }
    const Bounds drawn = DrawnBounds(*upgrade);
    EXPECT_LE(std::max(-drawn.min().x, drawn.max().x) * 2, model.size.x);
    if (model.onWall) {
      EXPECT_NEAR(drawn.max().z, 0, 0.02f) << "its back on the wall";
      EXPECT_GE(drawn.min().z, -model.size.z);
      EXPECT_LE(std::max(-drawn.min().y, drawn.max().y) * 2, model.size.y);
    } else {
      EXPECT_NEAR(drawn.min().y, 0, 0.02f) << "on the floor";
      EXPECT_LE(drawn.max().y, model.size.y);
      EXPECT_LE(std::max(-drawn.min().z, drawn.max().z) * 2, model.size.z);
    }
    Destroy(upgrade);
    Step();
  }
  EXPECT_EQ(perRoom, (std::map<std::string, int>{{"Bedroom", 8}, {"Kitchen", 8}, {"LivingRoom", 8}}));
}

// A room's furniture fits between its walls, floor and ceiling (only the archway's threshold reaches a
// little into the next room), and every texture it wears was baked: a missing one would show as the
// loud placeholder.
TEST_F(ModelsTest, EveryRoomsFurnitureStandsInsideItsShellWithItsTextures) {
  ASSERT_EQ(RoomModels::Names().size(), 3u) << "one room per chapter";
  const float reach = RoomPieces::kHalfWidth + 0.2f;
  for (const std::string& name : RoomModels::Names()) {
    SCOPED_TRACE(name);
    GameObject* room = Spawn(name);
    ASSERT_TRUE(room);
    ExpectDrawable(*room);
    const Bounds drawn = DrawnBounds(*room);
    EXPECT_GE(drawn.min().y, -0.001f);
    EXPECT_LE(drawn.max().y, RoomPieces::kCeiling + 0.001f);
    EXPECT_GE(drawn.min().x, -reach);
    EXPECT_LE(drawn.max().x, reach);
    EXPECT_GE(drawn.min().z, RoomPieces::kFront - 0.001f);
    EXPECT_LE(drawn.max().z, RoomPieces::kWall + 0.05f) << "against the back wall, not through it";
    const auto placeholder = Texture::Placeholder();
    for (const MeshRenderer* part : room->GetComponentsInChildren<MeshRenderer>(true)) {
      for (const auto& material : part->materials()) {
        const auto texture = material->mainTexture();
        if (texture) {
          EXPECT_NE(texture->name, placeholder->name) << material->name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace Engine::Testing
