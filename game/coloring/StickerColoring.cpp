#include "game/coloring/StickerColoring.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/coloring/ColoringShaders.h"
#include "kit/utilities/timing/CompactCouroutines.h"

using Engine::Color;
using Engine::Color32;
using Engine::Material;
using Engine::Texture;

namespace {

constexpr float kLightPart = 0.85f;    // lightness above which a part's highlight is striped
constexpr int kStripesAcross = 48;     // stripe width: the texture's width over this
constexpr float kFaintStripe = 0.35f;  // alpha of every other stripe
const Color kStripeInk = Color::FromHex("#343A40");

}  // namespace

void StickerColoring::Awake() {
  myRenderer = gameObject().GetComponent<Engine::MeshRenderer>();
  if (!myRenderer) {
    Engine::Log::Error("StickerColoring on '" + gameObject().name +
                       "' has no MeshRenderer: add one to the sticker");
    return;
  }
  // Each sticker paints and bends its own copy.
  if (mainMesh) myRenderer->mesh = std::make_shared<Engine::Mesh>(*mainMesh);
  mainMat = myRenderer->materialCount() > 0 ? myRenderer->materials()[0] : nullptr;
  originalTexture = mainMat ? mainMat->mainTexture() : nullptr;
  // The colouring copies the artwork and the highlight layer: their texels must outlive the upload.
  if (originalTexture) originalTexture->releaseAfterUpload = false;
  if (fillMat && fillMat->mainTexture()) fillMat->mainTexture()->releaseAfterUpload = false;
  partsCount = coloringMask ? coloringMask->PartsCount() : 0;
}

KeloUtilities::KeloCameraView* StickerColoring::GetPartCamView(int partIndex) const {
  if (partIndex < 0 || partIndex >= static_cast<int>(partsCamViews.size())) return nullptr;
  return partsCamViews[static_cast<size_t>(partIndex)].get();
}

std::string StickerColoring::OutlinePowerProperty(int partNumber) {
  return ColoringShaders::kOutlinePower + std::to_string(partNumber);
}

std::shared_ptr<Texture> StickerColoring::CopyWithoutMipmaps(const Texture& source) {
  auto copy = std::make_shared<Texture>(source.width(), source.height(), false);
  copy->name = source.name + " (painted)";
  copy->filter = source.filter;
  copy->wrap = source.wrap;
  std::copy(source.pixels().begin(), source.pixels().end(), copy->data());
  copy->MarkAllDirty();
  return copy;
}

// The copies are all the colouring reads and writes. The artwork is only drawn from now on, so its
// texels go at its next upload; the sticker's own highlight layer is not drawn at all (its copy stands
// in), so its texels go now. A colouring section's shared highlight layer keeps them for the stickers
// after this one.
void StickerColoring::LetSourcesGo(Texture& fillSource, bool ownFill) {
  originalTexture->releaseAfterUpload = true;
  if (ownFill && &fillSource != originalTexture.get()) fillSource.ReleasePixels();
}

bool StickerColoring::MaskMatchesTextures() const {
  const size_t texels = static_cast<size_t>(width) * static_cast<size_t>(height);
  return coloringMask && originalTexture && fillTex && coloringMask->MaskData.size() == texels &&
         fillTex->pixels().size() == texels;
}

void StickerColoring::InitializeColoring(const std::shared_ptr<Material>& baseMat,
                                         const std::shared_ptr<Material>& fillMat,
                                         const std::shared_ptr<Material>& coloringMat) {
  if (!myRenderer || !originalTexture || !coloringMask || !fillMat || !fillMat->mainTexture() ||
      !originalTexture->hasPixels() || !fillMat->mainTexture()->hasPixels()) {
    Engine::Log::Error(
        "Sticker '" + gameObject().name +
        "' cannot be coloured: it needs a renderer, a base texture, colouring data and a fill texture, "
        "the textures with their texels kept (releaseAfterUpload cleared before they are drawn)");
    return;
  }
  layers.clear();
  for (const auto& layer : {baseMat, fillMat, coloringMat, outlineMat})
    layers.push_back(layer ? std::make_shared<Material>(*layer) : nullptr);
  fillMaterial = layers[1];
  curOutlineMat = layers[3];
  width = originalTexture->width();
  height = originalTexture->height();
  coloringTex = CopyWithoutMipmaps(*originalTexture);
  if (layers[2]) layers[2]->SetMainTexture(coloringTex);
  const std::shared_ptr<Texture> fillSource = fillMaterial->mainTexture();
  fillTex = CopyWithoutMipmaps(*fillSource);
  for (const Color32& texel : fillTex->pixels()) fillOriginalAlpha.push_back(texel.a);
  fillMaterial->SetMainTexture(fillTex);
  LetSourcesGo(*fillSource, fillMat == this->fillMat);
  if (!MaskMatchesTextures()) {
    Engine::Log::Error(
        "Sticker '" + gameObject().name +
        "': its colouring mask, base texture and fill texture differ in size; rebake the sticker");
  }
  for (Color32* texel = coloringTex->data(); texel != coloringTex->data() + coloringTex->pixels().size();
       ++texel) {
    texel->a = 0;
  }
  coloringTex->MarkAllDirty();
  for (int part = 1; part <= partsCount; ++part) {
    if (curOutlineMat) curOutlineMat->SetFloat(OutlinePowerProperty(part), dimmedOutlineOpacity);
  }
  curPartFillAmount = 0;
  curPartNumber = 1;
  curPartFilledPixels = 0;
  HighlightCurrentPart();
  onePass = std::make_shared<Material>(ColoringShaders::kSticker, Engine::BlendMode::Transparent);
  onePass->name = gameObject().name + " (colouring)";
  onePass->cull = baseMat ? baseMat->cull : Engine::CullMode::Back;
  ComposeLayers(layers, *onePass);
  myRenderer->SetSharedMaterial(onePass);
}

std::shared_ptr<Material> StickerColoring::Layer(int index) const {
  return index >= 0 && index < static_cast<int>(layers.size()) ? layers[static_cast<size_t>(index)] : nullptr;
}

void StickerColoring::LateUpdate() {
  if (onePass) ComposeLayers(layers, *onePass);
}

void StickerColoring::ComposeLayers(const std::vector<std::shared_ptr<Material>>& layers, Material& onePass) {
  const auto layer = [&layers](size_t index) {
    return index < layers.size() ? layers[index].get() : nullptr;
  };
  const Color none(0, 0, 0, 0);
  const auto take = [&](size_t index, const char* map, const char* color) {
    const Material* from = layer(index);
    onePass.SetTexture(map, from ? from->mainTexture() : nullptr);
    onePass.SetColor(color, from ? from->color() : none);
  };
  take(0, Material::kBaseMap, Material::kBaseColor);
  take(1, ColoringShaders::kFillMap, ColoringShaders::kFillColor);
  take(2, ColoringShaders::kColoringMap, ColoringShaders::kColoringColor);
  take(3, ColoringShaders::kOutlineMap, ColoringShaders::kOutlineColor);
  onePass.SetFloat(ColoringShaders::kBaseLit, layer(0) && layer(0)->shader == "Lit" ? 1.0f : 0.0f);
  if (const Material* outline = layer(3)) {
    for (const auto& [name, value] : outline->floats()) onePass.SetFloat(name, value);
  }
}

bool StickerColoring::IsLightColor(const Color& color) {
  return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b > kLightPart;
}

bool StickerColoring::TextureToWorld(Engine::vec2 coord, Engine::vec3& world) const {
  const Engine::Mesh* mesh = myRenderer ? myRenderer->mesh.get() : nullptr;
  if (!mesh || mesh->uv().size() != mesh->vertices().size()) return false;
  const std::vector<uint32_t>& indices = mesh->indices();
  const std::vector<Engine::vec2>& uv = mesh->uv();
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const Engine::vec2 a = uv[indices[t]], b = uv[indices[t + 1]], c = uv[indices[t + 2]];
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (std::abs(area) < 1e-12f) continue;
    const float u = ((b.x - coord.x) * (c.y - coord.y) - (c.x - coord.x) * (b.y - coord.y)) / area;
    const float v = ((c.x - coord.x) * (a.y - coord.y) - (a.x - coord.x) * (c.y - coord.y)) / area;
    if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
    const std::vector<Engine::vec3>& p = mesh->vertices();
    world = transform().TransformPoint(p[indices[t]] * u + p[indices[t + 1]] * v +
                                       p[indices[t + 2]] * (1 - u - v));
    return true;
  }
  return false;
}

// A pale part shows as stripes of a darker tint: a pale tint on the white blank would not show.
void StickerColoring::HighlightCurrentPart() {
  if (!MaskMatchesTextures()) return;
  const Color partColor = coloringMask->GetPartColor(curPartNumber - 1);
  const bool light = IsLightColor(partColor);
  const std::vector<uint8_t>& mask = coloringMask->MaskData;
  Color32* texels = fillTex->data();
  const auto part = static_cast<uint8_t>(curPartNumber);
  const int stripe = std::max(2, width / kStripesAcross);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const size_t i = static_cast<size_t>(x) + static_cast<size_t>(y) * width;
      const bool faint = light && ((x + y) / stripe) % 2 == 1;
      const uint8_t alpha =
          faint ? static_cast<uint8_t>(fillOriginalAlpha[i] * kFaintStripe) : fillOriginalAlpha[i];
      texels[i].a = mask[i] == part ? alpha : 0;
    }
  }
  fillTex->MarkAllDirty();

  const Color tint =
      light ? Color::Lerp(partColor, kStripeInk, 0.35f) : Color::Lerp(Engine::kWhite, partColor, 0.5f);
  fillMaterial->SetColor(tint);
  // The fade keeps the material it started with, and writes the part current at each frame.
  std::shared_ptr<Material> fill = fillMaterial, outline = curOutlineMat;
  KeloUtilities::CompactCouroutines::StartCompactRoutine(this, 0, 0.5f, [this, fill, outline, tint](float t) {
    fill->SetColor(Color(tint.r, tint.g, tint.b, t));
    if (outline)
      outline->SetFloat(OutlinePowerProperty(curPartNumber),
                        dimmedOutlineOpacity + (1 - dimmedOutlineOpacity) * t);
  });
}

namespace {

static_assert(sizeof(Color32) == 4 && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "alpha must be the top byte");

// Eight texels worked at once (one 256-bit register, or two 128-bit ones), in GCC and Clang's
// portable vector types: the compiler would vectorise the plain loop only with a head and a tail.
constexpr int kChunk = 8;
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Lanes8 = uint32_t __attribute__((vector_size(32)));
constexpr Lanes8 kLaneOffsets = {0, 1, 2, 3, 4, 5, 6, 7};
using Ints8 = int32_t __attribute__((vector_size(32)));

// Makes texel `x` opaque when its mask is `part`; 1 when it was not already. Alpha is the top byte.
inline int OpaqueTexel(const uint8_t* mask, uint8_t* texelBytes, int x, uint8_t part) {
  uint32_t texel;
  std::memcpy(&texel, texelBytes + 4 * x, 4);
  const uint32_t opaque = mask[x] == part ? texel | 0xFF000000u : texel;
  std::memcpy(texelBytes + 4 * x, &opaque, 4);
  return opaque != texel;
}

// Makes the texels of `part` in the chunk at `x` opaque where `inRun` is all ones; counts in `painted`
// (per lane) those that were not already.
inline void OpaqueChunk(const uint8_t* mask, uint8_t* texelBytes, int x, const Lanes8& inRun, uint8_t part,
                        Lanes8& painted) {
  Bytes8 parts;
  std::memcpy(&parts, mask + x, sizeof parts);
  Lanes8 texels;
  std::memcpy(&texels, texelBytes + 4 * x, sizeof texels);
  // The eight mask tests as eight bytes of all ones or zero, widened by sign to the eight lanes.
  const Lanes8 alpha = Lanes8(__builtin_convertvector(parts == part, Ints8)) & 0xFF000000u;
  const Lanes8 opaque = texels | (alpha & inRun);
  painted -= opaque != texels;
  std::memcpy(texelBytes + 4 * x, &opaque, sizeof opaque);
}

// The texels of `part` in [begin, end) of one row `rowWidth` long made opaque; how many were not
// already is added to `painted`. The run is worked in whole aligned chunks, the texels of its first and
// last chunk outside it written back as they were, so that a row has no scalar head or tail (their
// set-up cost as much as the run itself); only a row whose width is not a whole number of chunks ends
// in single texels.
inline void OpaqueRun(const uint8_t* mask, uint8_t* texelBytes, int begin, int end, int rowWidth,
                      uint8_t part, Lanes8& painted, int& single) {
  const int chunked = std::min((end + kChunk - 1) & ~(kChunk - 1), rowWidth & ~(kChunk - 1));
  const Lanes8 span = Lanes8{} + static_cast<uint32_t>(end - begin);
  const Lanes8 everyLane = Lanes8{} - 1u;
  int x = begin & ~(kChunk - 1);
  // Only the first and the last chunk can hold texels outside the run.
  for (bool edge = true; x < chunked; x += kChunk) {
    edge = edge || x + kChunk >= chunked;
    const Lanes8 inRun = edge ? Lanes8(kLaneOffsets + static_cast<uint32_t>(x - begin) < span) : everyLane;
    OpaqueChunk(mask, texelBytes, x, inRun, part, painted);
    edge = false;
  }
  for (x = std::max(x, begin); x < end; ++x) single += OpaqueTexel(mask, texelBytes, x, part);
}

}  // namespace

// Where the processor has AVX2 the loader picks a build of the stamp's loop that uses it (once per
// stamp, not per row).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
int StickerColoring::PaintRows(const Stamp& stamp, const DiscRow* rows, const uint8_t* mask, uint8_t* texelBytes) {
  Lanes8 painted{};
  int single = 0;
  for (int dy = std::max(-stamp.radius, -stamp.iy); dy < stamp.radius && stamp.iy + dy < stamp.height; ++dy) {
    const DiscRow& columns = rows[dy + stamp.radius];
    const int xBegin = std::max(stamp.ix + columns.first, 0),
              xEnd = std::min(stamp.ix + columns.last, stamp.width);
    if (xBegin >= xEnd) continue;
    const size_t row = static_cast<size_t>(stamp.iy + dy) * static_cast<size_t>(stamp.width);
    OpaqueRun(mask + row, texelBytes + 4 * row, xBegin, xEnd, stamp.width, stamp.part, painted, single);
  }
  for (int lane = 0; lane < kChunk; ++lane) single += static_cast<int>(painted[lane]);
  return single;
}

// The stamp is the disc of columns dx in [-radius, radius), each holding the rows dy in [-h, h) with
// h = floor(sqrt(radius² - dx²)). It is walked row by row, so that every row is one run of adjacent
// texels in memory. The column heights rise up to dx = 0 and fall after it, so the columns that hold a
// row form one run too; the runs of every row are worked out once per radius.
void StickerColoring::MeasureDisc(int radius) {
  if (radius == discRadius) return;
  discRadius = radius;
  std::vector<int> heights(static_cast<size_t>(2 * radius));
  for (int dx = -radius; dx < radius; ++dx) {
    heights[static_cast<size_t>(dx + radius)] =
        static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dx * dx)));
  }
  const auto middle = heights.begin() + radius;
  discRows.clear();
  for (int dy = -radius; dy < radius; ++dy) {
    const int need = dy >= 0 ? dy + 1 : -dy;  // row dy lies in the columns whose h is at least this
    const auto first = std::partition_point(heights.begin(), middle, [need](int h) { return h < need; });
    const auto last = std::partition_point(middle, heights.end(), [need](int h) { return h >= need; });
    discRows.push_back({static_cast<int>(first - heights.begin()) - radius,
                        static_cast<int>(last - heights.begin()) - radius});
  }
}

int StickerColoring::PaintDisc(int ix, int iy, int radius) {
  MeasureDisc(radius);
  const Stamp stamp{ix, iy, radius, width, height, static_cast<uint8_t>(curPartNumber)};
  return PaintRows(stamp, discRows.data(), coloringMask->MaskData.data(),
                   reinterpret_cast<uint8_t*>(coloringTex->data()));
}

float StickerColoring::Draw(Engine::vec2 coord, int radius) {
  if (curPartFillAmount >= 1) return curPartFillAmount;
  if (!MaskMatchesTextures() || curPartNumber < 1) return curPartFillAmount;
  const int ix = static_cast<int>(coord.x * static_cast<float>(width));
  const int iy = static_cast<int>(coord.y * static_cast<float>(height));
  const int painted = radius > 0 ? PaintDisc(ix, iy, radius) : 0;
  if (painted > 0) {
    coloringTex->MarkDirty(Engine::RectInt::Intersect({ix - radius, iy - radius, 2 * radius, 2 * radius},
                                                      {0, 0, width, height}));
  }
  curPartFilledPixels += painted;
  const int32_t partPixels = coloringMask->MaskPartPixels[static_cast<size_t>(curPartNumber - 1)];
  // A part that owns no texel counts as painted rather than dividing by zero.
  curPartFillAmount =
      partPixels > 0 ? static_cast<float>(curPartFilledPixels) / static_cast<float>(partPixels) : 1.0f;
  return curPartFillAmount;
}

void StickerColoring::FillCurrentPart() {
  if (MaskMatchesTextures()) {
    const std::vector<uint8_t>& mask = coloringMask->MaskData;
    Color32* texels = coloringTex->data();
    for (size_t i = 0; i < mask.size(); ++i) {
      if (mask[i] == curPartNumber) texels[i].a = 255;
    }
    coloringTex->MarkAllDirty();
  }
  curPartFillAmount = 1;
}

bool StickerColoring::ActivateNextPart() {
  if (curPartNumber >= partsCount) return false;
  curPartFilledPixels = 0;
  curPartFillAmount = 0;
  ++curPartNumber;
  HighlightCurrentPart();
  return true;
}

void StickerColoring::CleanInitialization() {
  if (myRenderer && mainMat) myRenderer->SetSharedMaterials({mainMat});
  onePass = nullptr;
  layers.clear();
  fillMaterial = nullptr;
  curOutlineMat = nullptr;
  fillTex = nullptr;
  coloringTex = nullptr;
}
