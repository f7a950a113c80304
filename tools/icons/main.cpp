// sticker-icons: photographs every pen, pet and room object skin model of the build's content folder
// with the game's own renderer and writes the slot icons beside them, so that an icon always shows its
// model: Sprites/SkinIcons/<Skin>.png (and <Skin>_Locked.png, the silhouette of a pen to unlock) and
// Sprites/ObjectSkinIcons/<Object>_Skin_<k>.png. Needs no display (an offscreen GL context).
//   sticker-icons --content CONTENT_DIR
#include <cstdio>
#include <string>
#include <vector>

#include "engine/serialize/TypeRegistry.h"
#include "game/customization/CustomizationTypes.h"
#include "game/customization/SkinNames.h"
#include "tools/icons/IconPicture.h"
#include "tools/icons/IconStage.h"
#include "tools/models/RoomObjectModels.h"

namespace {

constexpr int kIconSize = 256;
constexpr int kSupersample = 2;  // drawn at twice the size and shrunk: smooth outlines
constexpr int kBorder = 9;       // the die-cut border, texels of the icon
constexpr Rgba8 kLockedColor{173, 181, 189, 255};
const Engine::Color kInk(1.0f, 0.48f, 0.42f);  // coral, the palette's first ink

struct Job {
  std::string model;  // template name
  std::string icon;   // sprite name, inside the content folder
  IconStage::Pose pose;
  bool locked;  // also a silhouette, "<icon>_Locked"
};

std::vector<Job> Jobs() {
  std::vector<Job> jobs;
  // A pen lies along -z from its tip: turned to point right, then tilted to rise to the top right.
  const IconStage::Pose pen{{0, -100, 0}, 40, 0, kInk};
  for (int type : {0, SkinNames::kPremiumPenType}) {
    const int count = type == 0 ? SkinNames::kPenSkinsCount : SkinNames::kPremiumPenSkinsCount;
    for (int i = 0; i < count; ++i) {
      const std::string name = SkinNames::Pen(i, type);
      jobs.push_back({"PenSkins/" + name, "Sprites/SkinIcons/" + name, pen, true});
    }
  }
  for (int i = 1; i < SkinNames::kPetsCount; ++i) {
    const std::string name = SkinNames::Pet(i);
    jobs.push_back({"Pets/" + name, "Sprites/SkinIcons/" + name, {{0, 20, 0}, 0, 10, kInk}, false});
  }
  for (const auto& object : RoomObjectModels::Objects()) {
    for (int k = 0; k < RoomObjectModels::kSkinsPerObject; ++k) {
      const std::string name = RoomObjectModels::SkinName(object, k);
      jobs.push_back({RoomObjectModels::Folder(object) + "/" + name,
                      std::string(RoomObjectModels::kIconFolder) + "/" + name,
                      {{0, 25, 0}, 0, 12, kInk},
                      false});
    }
  }
  return jobs;
}

bool Write(const RgbaImage& picture, const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  if (picture.WritePng(path)) return true;
  std::fprintf(stderr, "sticker-icons: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--content") {
    std::fprintf(stderr, "usage: sticker-icons --content CONTENT_DIR\n");
    return 2;
  }
  const std::filesystem::path content = argv[2];
  RegisterCustomizationTypes(Engine::TypeRegistry::Global());
  std::string error;
  auto stage = IconStage::Create(content, kIconSize * kSupersample, error);
  if (!stage) {
    std::fprintf(stderr, "sticker-icons: no GPU to draw the icons with: %s\n", error.c_str());
    return 1;
  }
  for (const Job& job : Jobs()) {
    RgbaImage onBlack, onWhite;
    if (!stage->Shoot(job.model, job.pose, onBlack, onWhite, error)) {
      std::fprintf(stderr, "sticker-icons: %s\n", error.c_str());
      return 1;
    }
    const RgbaImage icon =
        IconPicture::Sticker(IconPicture::Separate(onBlack, onWhite), kSupersample, kBorder);
    if (!Write(icon, content / (job.icon + ".png"))) return 1;
    if (job.locked &&
        !Write(IconPicture::Silhouette(icon, kLockedColor), content / (job.icon + "_Locked.png")))
      return 1;
  }
  return 0;
}
