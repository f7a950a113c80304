#include "game/peeling/PeelingShaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/render/ShaderLibrary.h"
#include "tests/support/WindowFixture.h"

namespace {

using namespace Engine;

// What the peel drew before it was one pass: a depth layer with the opaque objects, which drew the plain
// artwork wherever it was half opaque (and the white back behind), under the artwork's own Lit layer.
const char* const kDepthLayer = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D _BaseMap;
uniform vec4 _BaseColor;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
out vec4 fragColor;
const vec3 kBack = vec3(0.97, 0.96, 0.93);
void main() {
  vec4 albedo = texture(_BaseMap, v_uv) * _BaseColor * v_color;
  if (albedo.a < 0.5) discard;
  if (gl_FrontFacing) {
    fragColor = vec4(albedo.rgb, 1.0);
    return;
  }
  float diffuse = max(dot(-normalize(v_normal), -u_lightDirection), 0.0);
  fragColor = vec4(kBack * (u_ambient + u_lightColor * diffuse), 1.0);
}
)";

constexpr const char* kReference = "PeelTwoLayersReference";

// Colours and alphas that change across the texture: clear, soft and opaque texels; with `hard`, no
// texel is less than half opaque but the clear ones.
std::shared_ptr<Texture> Artwork(bool hard) {
  auto texture = std::make_shared<Texture>(64, 64, false);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const auto wave = [&](int k) {
        return static_cast<uint8_t>((x * (3 + k) + y * (5 + k) + 40 * k) % 256);
      };
      int alpha = x * 4 + (y % 4) * 16;
      if (hard && alpha < 128) alpha = alpha < 64 ? 0 : 128;
      texture->SetPixel(x, y, Color32(wave(0), wave(1), wave(2), static_cast<uint8_t>(std::min(alpha, 255))));
    }
  }
  texture->filter = FilterMode::Point;
  return texture;
}

// Two sheets in one mesh, the nearer one (the left half of the view) listed first, as a flap lifted
// over the rest of a sticker may be.
std::shared_ptr<Mesh> FoldedSheet() {
  const Mesh near = Mesh::Grid(vec2(2, 4), 2, 2), far = Mesh::Grid(vec2(4, 4), 2, 2);
  std::vector<vec3> vertices, normals;
  std::vector<vec2> uv;
  std::vector<uint32_t> indices;
  for (const auto& [mesh, offset] : {std::pair{&near, vec3(-1, 0, -0.5f)}, std::pair{&far, vec3(0)}}) {
    const auto base = static_cast<uint32_t>(vertices.size());
    for (const vec3& v : mesh->vertices()) vertices.push_back(v + offset);
    normals.insert(normals.end(), mesh->normals().begin(), mesh->normals().end());
    uv.insert(uv.end(), mesh->uv().begin(), mesh->uv().end());
    for (const uint32_t i : mesh->indices()) indices.push_back(base + i);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetUV(std::move(uv));
  mesh->SetIndices(std::move(indices));
  return mesh;
}

struct PeelCase {
  bool behind;  // seen from the back, the peeled flap's side
  bool folded;  // a nearer part over a farther one of the same sheet, listed first (or last, behind)
};

class PeelingShadersTest : public Testing::WindowFixture, public ::testing::WithParamInterface<PeelCase> {
 protected:
  void SetUp() override {
    PeelingShaders::Register();
    ShaderLibrary::Register(kReference, {"", kDepthLayer});
    WindowFixture::SetUp();
  }
  void TearDown() override {
    WindowFixture::TearDown();
    ShaderLibrary::Remove(kReference);
  }
};

// Over a coloured backdrop, from either side, the one pass shows what the two layers showed. A folded
// sheet's artwork has no soft texels: where a soft edge of a nearer part lay over a farther part of the
// same sheet, the Lit layer drew whichever of the two came last over the other, the one pass the
// nearer over what is behind the sheet.
TEST_P(PeelingShadersTest, OnePassShowsWhatTheDepthLayerUnderTheLitLayerShowed) {
  const auto [behind, folded] = GetParam();
  const auto artwork = Artwork(folded);
  auto lit = std::make_shared<Material>("Lit", BlendMode::Transparent);
  lit->SetMainTexture(artwork);
  lit->SetColor(Color(1, 0.95f, 0.9f, 1));
  auto depth = std::make_shared<Material>(kReference, BlendMode::Opaque);
  depth->SetMainTexture(artwork);
  depth->SetColor(lit->color());
  depth->cull = CullMode::Off;
  Wall({Flat(Color(0.1f, 0.5f, 0.2f))}, 2);  // what shows through
  MeshRenderer* sticker = Wall({lit, depth});
  if (folded) sticker->mesh = FoldedSheet();
  if (behind) sticker->transform().SetLocalEulerAngles(vec3(0, 180, 0));
  const auto layered = Frame();
  auto onePass = std::make_shared<Material>(PeelingShaders::kStickerPeel, BlendMode::Transparent);
  onePass->SetMainTexture(artwork);
  onePass->SetColor(lit->color());
  onePass->cull = CullMode::Off;
  onePass->writesDepth = true;
  sticker->SetSharedMaterial(onePass);
  const auto single = Frame();
  ASSERT_TRUE(layered && single);
  ExpectSameColours(*layered, *single, 7, 3);
}

INSTANTIATE_TEST_SUITE_P(Sheets, PeelingShadersTest,
                         ::testing::Values(PeelCase{false, false}, PeelCase{true, false},
                                           PeelCase{false, true}, PeelCase{true, true}));

}  // namespace
