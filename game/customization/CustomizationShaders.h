// The shader of the premium pens' second material, "PenShine": a transparent layer drawn over a lit
// body that adds a bright, tight highlight and a soft rim (metal), optional stripes around the body
// in "_BaseColor" and optional glitter specks. Registered with the shader library at start, with the
// customisation types; CPU-side, compiles nothing.
#pragma once

struct CustomizationShaders {
  static constexpr const char* kPenShine = "PenShine";
  // Float properties of PenShine (all optional, 0 when not set):
  static constexpr const char* kShininess = "_Shininess";  // highlight tightness, 8 (broad) to 128
  static constexpr const char* kStripes = "_Stripes";      // stripes over the body's length; 0 none
  static constexpr const char* kGlitter = "_Glitter";      // share of sparkling specks, 0 to 1

  static void Register();
};
