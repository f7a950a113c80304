// The pen skins of the content folder, "PenSkins/Pen_<i>" and "PenSkins/Pen_Premium_<i>", with their
// materials: chunky markers turned from lathe profiles (a rounded tip, a body, a cap ring and a cap),
// each normal pen with its own body colour and shape, each premium pen with a second, shiny material.
// The tip and a band on the body are one renderer, "Ink", whose first material shows the ink colour.
// A pen lies along its local -z with the tip at the origin. Describes files; main.cpp writes them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "nlohmann/json.hpp"

struct PenModels {
  static constexpr const char* kFolder = "PenSkins";
  static constexpr const char* kInkPart = "Ink";
  // The ink's material, white until a pen is given its colour (each pen tints its own copy).
  static constexpr const char* kInkMaterial = "PenSkins/Materials/PenInk";
  static constexpr double kLength = 1.0;  // from the tip to the cap's end

  // Every file, as (name inside the content folder with its extension, contents).
  static std::vector<std::pair<std::string, nlohmann::ordered_json>> Files();
};
