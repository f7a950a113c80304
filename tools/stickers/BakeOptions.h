// The bake tool's command line, parsed once: where baked content goes, an optional contact sheet,
// the bake size and the drawings. Owned by main; it reads arguments only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct BakeOptions {
  static constexpr const char* kUsage =
      "usage: sticker-bake [--out CONTENT_DIR] [--contact-sheet FILE.png] [--size N] DRAWING.svg...\n"
      "  --out DIR            write each sticker's textures, colouring data and templates below DIR\n"
      "  --contact-sheet FILE write one PNG with a row per sticker (artwork, parts, outline, icons)\n"
      "  --size N             texture size, a power of two from 256 to 1024 (default 1024)\n";

  std::filesystem::path outputDir;
  std::filesystem::path contactSheet;
  int size = 1024;
  std::vector<std::filesystem::path> sources;

  // None and a message for an unknown flag, a missing value, a bad size or no drawing at all.
  static std::optional<BakeOptions> Parse(int argc, char** argv, std::string& error);
};
