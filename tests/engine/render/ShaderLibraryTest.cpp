/*
 * Checks that a property name ending in a number becomes an element of a listed shader array, that
 * other names pass through unchanged, and that a registered source keeps this mapping.
 */
#include "engine/render/ShaderLibrary.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ShaderSourceTest, NumberedPropertiesReachTheirArrayElementAndOthersKeepTheirName) {
  // Arrays are listed by name, without sizes, so the mapping cannot check an index against a
  // length: 12 maps as readily as 1.
  const ShaderSource source{"", "", {"_TexturePower", "_Weight"}};
  const struct {
    const char* property;
    const char* uniform;
  } cases[] = {
      {"_TexturePower1", "_TexturePower[1]"},
      {"_TexturePower12", "_TexturePower[12]"},
      {"_TexturePower0", "_TexturePower[0]"},
      {"_Weight7", "_Weight[7]"},
      {"_TexturePower", "_TexturePower"},      // no number: no element
      {"_TexturePower03", "_TexturePower03"},  // a leading zero names no element
      {"_TexturePower-1", "_TexturePower-1"},
      {"_TexturePowerX", "_TexturePowerX"},
      {"_TexturePower1a", "_TexturePower1a"},
      {"_BaseColor", "_BaseColor"},
      {"_Texture1", "_Texture1"},  // a shorter prefix of an array's name
  };
  for (const auto& c : cases) EXPECT_EQ(source.UniformFor(c.property), c.uniform) << c.property;
}

TEST(ShaderSourceTest, WithoutArraysEveryPropertyIsItsOwnUniform) {
  EXPECT_EQ(ShaderSource{}.UniformFor("_TexturePower1"), "_TexturePower1");
}

TEST(ShaderLibraryTest, RegisteredShaderKeepsItsArraysAndGetsTheStandardVertexStage) {
  ShaderLibrary::Register("ArrayTest", {"", "void main() {}", {"_Power"}});
  const ShaderSource* found = ShaderLibrary::Find("ArrayTest");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->vertex, ShaderLibrary::StandardVertex());
  EXPECT_EQ(found->UniformFor("_Power2"), "_Power[2]");
  // The registry is reached through static calls, so an entry left behind could still be found by
  // later tests in the same process.
  ShaderLibrary::Remove("ArrayTest");
  EXPECT_EQ(ShaderLibrary::Find("ArrayTest"), nullptr);
}

}  // namespace
}  // namespace Engine
