/*
 * Checks which pixels of a camera's view a caster's shadow can touch. ShadowReach::Of turns the
 * caster's bounds into a footprint as the light sees it, and OnScreen combines that with a
 * receiver's bounds into a pixel rectangle. World points projected through the same camera matrix
 * tell where that rectangle should and should not lie.
 */
#include "engine/render/ShadowReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

constexpr int kWidth = 400, kHeight = 300;

// A light straight down over a floor, a camera above and in front of it looking at its middle.
const mat4 kLight = glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, 0.1f, 50.0f) *
                    glm::lookAt(vec3(0, 20, 0), vec3(0), vec3(0, 0, 1));
const mat4 kCamera = glm::perspective(glm::radians(60.0f), 4.0f / 3.0f, 0.1f, 100.0f) *
                     glm::lookAt(vec3(0, 5, -8), vec3(0), vec3(0, 1, 0));
// Centred half its thickness below zero, so its top face is at y = 0, where the tested points lie.
const Bounds kFloor(vec3(0, -0.05f, 0), vec3(20, 0.1f, 20));

glm::ivec2 Pixel(const vec3& world) {
  const vec4 clip = kCamera * vec4(world, 1);
  // The perspective divide: it needs points in front of the camera, where w is positive.
  const vec2 ndc = vec2(clip) / clip.w;
  return glm::ivec2((ndc * 0.5f + 0.5f) * vec2(kWidth, kHeight));
}

bool Holds(const RectInt& rect, glm::ivec2 p) {
  return p.x >= rect.x && p.y >= rect.y && p.x < rect.xMax() && p.y < rect.yMax();
}

TEST(ShadowReachTest, AFloorIsRedrawnWhereTheShadowMeetsItAndNowhereFar) {
  // The caster is 1 wide and the light vertical, so the shadow spans -0.5 to 0.5 in x and z: 0.45
  // is just inside it, 2 well outside.
  const auto footprint = ShadowReach::Of(kLight, Bounds(vec3(0, 2, 0), vec3(1)), 0.01f);
  const RectInt rect = ShadowReach::OnScreen(kLight, kCamera, kFloor, footprint, kWidth, kHeight);
  for (const vec3& under : {vec3(0), vec3(0.45f, 0, 0.45f), vec3(-0.45f, 0, -0.45f)})
    EXPECT_TRUE(Holds(rect, Pixel(under))) << under.x << "," << under.z;
  for (const vec3& beside : {vec3(2, 0, 0), vec3(0, 0, 2), vec3(-2, 0, -1)})
    EXPECT_FALSE(Holds(rect, Pixel(beside))) << beside.x << "," << beside.z;
  EXPECT_LT(rect.width * rect.height, kWidth * kHeight / 10) << "a small part of the view";
}

TEST(ShadowReachTest, WhatTheShadowCannotReachAndWhatStraddlesTheCamera) {
  struct Case {
    std::string name;
    Bounds caster;
    Bounds receiver;
    RectInt expected;
  };
  // The first receiver starts at 4.5 in x and z, far from the column's edge at 0.5. The second
  // spans y from 2.5 to 5.5 around the camera at (0, 5, -8), and the whole view is expected for
  // it.
  const std::vector<Case> cases = {
      {"a receiver beside the column", Bounds(vec3(0, 2, 0), vec3(1)), Bounds(vec3(5, 0, 5), vec3(1)), {}},
      {"a receiver the camera stands in",
       Bounds(vec3(0, 8, -8), vec3(1)),
       Bounds(vec3(0, 4, -8), vec3(3)),
       {0, 0, kWidth, kHeight}},
      {"a receiver behind the camera",
       Bounds(vec3(0, 8, -12), vec3(1)),
       Bounds(vec3(0, 4, -12), vec3(1)),
       {}},
  };
  for (const Case& c : cases) {
    const auto footprint = ShadowReach::Of(kLight, c.caster, 0.01f);
    EXPECT_EQ(ShadowReach::OnScreen(kLight, kCamera, c.receiver, footprint, kWidth, kHeight), c.expected)
        << c.name;
  }
  EXPECT_TRUE(ShadowReach::OnScreen(kLight, kCamera, kFloor, {}, kWidth, kHeight).empty()) << "no caster";
}

}  // namespace
}  // namespace Engine
