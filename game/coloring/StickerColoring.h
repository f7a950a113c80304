// Makes a sticker paintable: layers the fill (highlight), colouring and outline materials over its base
// (drawn as one material whose shader lays the four over one another, refreshed from them every frame),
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

  // Takes the four layers [base, fill, colouring, outline], draws them in one pass and makes part 1
  // current.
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

  // Layer `index` of the four (0 base, 1 fill, 2 colouring, 3 outline): this sticker's own copy, whose
  // changes show from the next frame; none before InitializeColoring or out of range.
  std::shared_ptr<Engine::Material> Layer(int index) const;
  // Sets `onePass` (of the shader ColoringShaders::kSticker) to draw `layers` as they would draw one
  // over another; a missing layer draws nothing.
  static void ComposeLayers(const std::vector<std::shared_ptr<Engine::Material>>& layers,
                            Engine::Material& onePass);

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
  struct DiscRow {
    int first, last;  // the stamp's columns [first, last) in this row, relative to its centre
  };
  // The runs a stamp of `radius` walks, one per row from its bottom row (for measuring its floor).
  const std::vector<DiscRow>& StampRows(int radius) {
    MeasureDisc(radius);
    return discRows;
  }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  bool MaskMatchesTextures() const;
  // Once copied, the sources' texels are the GPU's alone; `ownFill`: the highlight layer is this sticker's.
  void LetSourcesGo(Engine::Texture& fillSource, bool ownFill);
  void HighlightCurrentPart();
  static std::shared_ptr<Engine::Texture> CopyWithoutMipmaps(const Engine::Texture& source);
  void MeasureDisc(int radius);
  int PaintDisc(int ix, int iy, int radius);
  struct Stamp {
    int ix, iy, radius;  // centre and radius in texels
    int width, height;   // of the texture
    uint8_t part;
  };
  static int PaintRows(const Stamp& stamp, const DiscRow* rows, const uint8_t* mask, uint8_t* texelBytes);

  Engine::Ref<Engine::MeshRenderer> myRenderer;
  std::shared_ptr<Engine::Material> mainMat;
  int width = 0;
  int height = 0;
  std::shared_ptr<Engine::Texture> originalTexture;
  std::shared_ptr<Engine::Texture> coloringTex;
  std::shared_ptr<Engine::Texture> fillTex;
  std::vector<std::shared_ptr<Engine::Material>> layers;
  std::shared_ptr<Engine::Material> onePass;
  std::shared_ptr<Engine::Material> fillMaterial;
  std::shared_ptr<Engine::Material> curOutlineMat;
  int partsCount = 0;
  int curPartNumber = 0;
  int curPartFilledPixels = 0;
  float curPartFillAmount = 0;
  std::vector<uint8_t> fillOriginalAlpha;
  std::vector<DiscRow> discRows;  // per row of a stamp of discRadius, from its bottom row
  int discRadius = -1;
};
