#include "game/stickerimport/StickerTemplates.h"

#include "engine/serialize/MaterialFile.h"
#include "engine/serialize/MeshForm.h"
#include "game/coloring/ColoringShaders.h"
#include "game/coloring/StickerColoring.h"
#include "game/peeling/PeelingShaders.h"

using Engine::MaterialFile;
using Engine::MeshForm;
using json = nlohmann::ordered_json;

namespace {

constexpr double kPeelFrom = -0.1;     // the length of the crease, in the sheet's units (1.2 across)
constexpr double kCreaseStart = -0.5;  // where the crease starts (about where artworks begin)...
constexpr double kCreaseEnd = 0.6;     // ...and where a guide's demo peel value 1 would put it

// A sheet lying in the local x-z plane, front up, divided into cells × cells quads.
json Sheet(int cells) {
  return {{MeshForm::kSheet, {StickerTemplates::kSheetSize, StickerTemplates::kSheetSize}},
          {MeshForm::kCells, {cells, cells}}};
}

json Material(const std::string& shader, const std::string& texture, const std::string& color = "#FFFFFF") {
  return {{MaterialFile::kShader, shader},
          {MaterialFile::kBlend, "Transparent"},
          {Engine::Material::kBaseMap, texture},
          {Engine::Material::kBaseColor, color}};
}

// The sticker in one pass: it writes its depth, so that a lifted curl hides the part of the sticker
// under it (a blended layer alone would draw whichever triangle comes last on top), and it draws both
// faces, the back being the peeled flap's.
json StickerMaterial(const std::string& folder) {
  json material = Material(PeelingShaders::kStickerPeel, folder + "/Artwork");
  material[MaterialFile::kCull] = "Off";
  material[MaterialFile::kWritesDepth] = true;
  return material;
}

// The outline starts with every part at full strength; the colouring dims the parts still to come.
json OutlineMaterial(const std::string& folder, int partsCount) {
  json material = Material(ColoringShaders::kOutline, folder + "/Outline", "#343A40");
  for (int part = 1; part <= partsCount; ++part) material[StickerColoring::OutlinePowerProperty(part)] = 1.0;
  return material;
}

json Paper(const std::string& folder) {
  return {{"name", "Paper"},
          {"layer", StickerTemplates::kStickerLayer},
          {"position", {0, -0.002, 0}},
          {"components",
           {{{"type", "MeshRenderer"}, {"mesh", Sheet(1)}, {"materials", {folder + "/PaperMaterial"}}},
            {{"type", "BoxCollider"},
             {"size", {StickerTemplates::kSheetSize, 0.01, StickerTemplates::kSheetSize}}},
            {{"type", "BackingPaper"}}}}};
}

json FullModel(const std::string& sticker, const std::string& folder) {
  const json sheet = Sheet(StickerTemplates::kBendCells);
  return {{"objects",
           {{{"name", sticker},
             {"layer", StickerTemplates::kStickerLayer},
             {"components",
              {{{"type", "MeshRenderer"}, {"mesh", sheet}, {"materials", {folder + "/StickerMaterial"}}},
               {{"type", "MeshCollider"}},
               {{"type", "BoxCollider"},
                {"size", {StickerTemplates::kSheetSize, 0.02, StickerTemplates::kSheetSize}}},
               // A tight crease: the peeled part turns into a flap at once instead of rolling up; the
               // crease follows the finger, the flap's edge under it.
               {{"type", "BendModifier"}, {"angle", 160}, {"from", kPeelFrom}},
               {{"type", "StickerPeeling"},
                {"bendXRange", {{"Min", kCreaseStart}, {"Max", kCreaseEnd}}},
                {"creaseFollowsFinger", true}},
               {{"type", "StickerData"}, {"stickingSize", 0.6}},
               {{"type", "StickerColoring"},
                {"coloringMask", folder + "/Coloring"},
                {"mainMesh", sheet},
                {"dimmedOutlineOpacity", 0.25},
                {"outlineMat", folder + "/OutlineMaterial"},
                {"blankMat", folder + "/BlankMaterial"},
                {"fillMat", folder + "/FillMaterial"}}}},
             {"children", {Paper(folder)}}}}}};
}

// The finished sticker as it stays on a wall: the small artwork on a single quad, no behaviour. A wall
// holds many of them, each small on screen; the full-size artwork would cost 4 MB apiece.
json LowDetailModel(const std::string& sticker, const std::string& folder) {
  return {{"objects",
           {{{"name", sticker},
             {"components",
              {{{"type", "MeshRenderer"},
                {"mesh", Sheet(1)},
                {"materials", {folder + "/LowDetailMaterial"}}}}}}}}};
}

}  // namespace

std::vector<std::pair<std::string, json>> StickerTemplates::Files(const std::string& sticker,
                                                                  int partsCount) {
  const std::string folder = "StickerTextures/" + sticker;
  return {
      {"Stickers/" + sticker + ".template.json", FullModel(sticker, folder)},
      {"Stickers_Lowpoly/" + sticker + ".template.json", LowDetailModel(sticker, folder)},
      {folder + "/StickerMaterial" + MaterialFile::kExtension, StickerMaterial(folder)},
      {folder + "/LowDetailMaterial" + MaterialFile::kExtension, Material("Lit", folder + "/WallArtwork")},
      {folder + "/BlankMaterial" + MaterialFile::kExtension, Material("Lit", folder + "/Blank")},
      {folder + "/FillMaterial" + MaterialFile::kExtension, Material("Unlit", folder + "/Fill")},
      {folder + "/OutlineMaterial" + MaterialFile::kExtension, OutlineMaterial(folder, partsCount)},
      // Printed paper shows its print as it is, however bright the table's light.
      {folder + "/PaperMaterial" + MaterialFile::kExtension, Material("Unlit", folder + "/Paper")},
  };
}
