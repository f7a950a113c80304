// Makes a sticker paintable: layers the fill (highlight), colouring and outline materials over its base,
// keeps the colouring and fill textures in CPU memory, uncovers the artwork of the current part under
// each brush stamp and measures how much of that part is painted. Lives on every sticker model; the
// colouring section drives it and decides when a part is done.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/coloring/ColoringData.h"
#include "kit/utilities/camera/KeloCameraView.h"

class StickerColoring : public Engine::ComponentOf<StickerColoring> {
 public:
  // Designer-set on the sticker's template.
  std::shared_ptr<ColoringData> coloringMask;
  std::shared_ptr<Engine::Mesh> mainMesh;
  std::vector<Engine::Ref<KeloUtilities::KeloCameraView>> partsCamViews;  // optional, one per part
  float dimmedOutlineOpacity = 0.25f;  // outline strength of the parts not yet current
  std::shared_ptr<Engine::Material> outlineMat;
  // This sticker's own uncoloured look and highlight layer; when set they stand in for the colouring
  // section's shared base and fill materials, since the silhouette differs from sticker to sticker.
  std::shared_ptr<Engine::Material> blankMat;
  std::shared_ptr<Engine::Material> fillMat;

  // Puts the four layers [base, fill, colouring, outline] on the renderer and makes part 1 current.
  void InitializeColoring(const std::shared_ptr<Engine::Material>& baseMat,
                          const std::shared_ptr<Engine::Material>& fillMat,
                          const std::shared_ptr<Engine::Material>& coloringMat);
  // One brush stamp of `radius` texels at texture coordinate `coord` (0 to 1); returns the painted
  // fraction of the current part, 0 to 1.
  float Draw(Engine::vec2 coord, int radius);
  void FillCurrentPart();
  // False, changing nothing, when the current part is the last.
  bool ActivateNextPart();
  // Back to the main material alone; frees both texture copies.
  void CleanInitialization();

  float CurrentPartFillAmount() const { return curPartFillAmount; }
  const std::shared_ptr<ColoringData>& GetColoringData() const { return coloringMask; }
  // The camera view of part `partIndex` (from 0), or none.
  KeloUtilities::KeloCameraView* GetPartCamView(int partIndex) const;
  int CurrentPartNumber() const { return curPartNumber; }  // from 1
  int PartsCount() const { return partsCount; }
  void SetColoringData(std::shared_ptr<ColoringData> data) { coloringMask = std::move(data); }
  void SetMainMesh(std::shared_ptr<Engine::Mesh> mesh) { mainMesh = std::move(mesh); }
  void SetOutlineMaterial(std::shared_ptr<Engine::Material> material) { outlineMat = std::move(material); }
  // The outline strength property of part `partNumber` (from 1).
  static std::string OutlinePowerProperty(int partNumber);
  // Whether a part of this colour is too pale for a tinted highlight to show on the blank sticker:
  // such a part is highlighted with darker stripes instead.
  static bool IsLightColor(const Engine::Color& color);
  // The world point of the sticker's mesh at texture coordinate `coord` (0 to 1); false when the
  // mesh does not cover it.
  bool TextureToWorld(Engine::vec2 coord, Engine::vec3& world) const;

 protected:
  void Awake() override;

 private:
  bool MaskMatchesTextures() const;
  void HighlightCurrentPart();
  static std::shared_ptr<Engine::Texture> CopyWithoutMipmaps(const Engine::Texture& source);
  void MeasureDisc(int radius);
  int PaintDisc(int ix, int iy, int radius);

  Engine::Ref<Engine::MeshRenderer> myRenderer;
  std::shared_ptr<Engine::Material> mainMat;
  int width = 0;
  int height = 0;
  std::shared_ptr<Engine::Texture> originalTexture;
  std::shared_ptr<Engine::Texture> coloringTex;
  std::shared_ptr<Engine::Texture> fillTex;
  std::shared_ptr<Engine::Material> fillMaterial;
  std::shared_ptr<Engine::Material> curOutlineMat;
  int partsCount = 0;
  int curPartNumber = 0;
  int curPartFilledPixels = 0;
  float curPartFillAmount = 0;
  std::vector<uint8_t> fillOriginalAlpha;
  struct DiscRow {
    int first, last;  // the stamp's columns [first, last) in this row, relative to its centre
  };
  std::vector<DiscRow> discRows;  // per row of a stamp of discRadius, from its bottom row
  int discRadius = -1;
};
