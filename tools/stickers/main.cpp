// sticker-bake: turns sticker drawings (SVG) into the game's sticker content.
//   sticker-bake --out CONTENT_DIR [--contact-sheet FILE.png] [--size N] DRAWING.svg...
#include "game/stickerimport/StickerWriter.h"
#include "kit/utilities/stickerart/StickerLayers.h"
#include "tools/stickers/BakeOptions.h"
#include "tools/stickers/ContactSheet.h"

#include <cstdio>

#include "engine/core/Log.h"

namespace {

// Returns false if loading, baking or writing fails, after printing the reason; a null sheet means
// no contact sheet was requested.
bool BakeOne(const BakeOptions& options, const std::filesystem::path& source, ContactSheet* sheet) {
  std::string error;
  const std::optional<SvgDrawing> drawing = SvgDrawing::Load(source, error);
  if (!drawing) {
    std::fprintf(stderr, "sticker-bake: %s\n", error.c_str());
    return false;
  }
  const StickerLayers layers = StickerLayers::Bake(*drawing, options.size);
  // Warnings are only printed, while a single problem rejects the drawing before it reaches the
  // sheet or the disk.
  for (const std::string& warning : layers.warnings)
    std::fprintf(stderr, "sticker-bake: warning: %s\n", warning.c_str());
  for (const std::string& problem : layers.problems)
    std::fprintf(stderr, "sticker-bake: %s\n", problem.c_str());
  if (!layers.problems.empty()) return false;
  if (sheet) sheet->Add(layers);
  // An empty output folder skips writing and counts as success. The comma expression prints the
  // write error, then yields false.
  return options.outputDir.empty() ||
         StickerWriter(options.outputDir).Write(drawing->Name(), layers, error) ||
         (std::fprintf(stderr, "sticker-bake: %s\n", error.c_str()), false);
}

}  // namespace

int main(int argc, char** argv) {
  Engine::Log::SetEchoMessages(false);
  std::string error;
  const std::optional<BakeOptions> options = BakeOptions::Parse(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "sticker-bake: %s\n%s", error.c_str(), BakeOptions::kUsage);
    return 2;
  }
  std::optional<ContactSheet> sheet;
  if (!options->contactSheet.empty()) sheet.emplace(static_cast<int>(options->sources.size()), 256);
  bool ok = true;
  for (const std::filesystem::path& source : options->sources) {
    // BakeOne stands left of && so it runs even after an earlier failure: if the second of three
    // drawings fails, the third is still baked and ok stays false.
    ok = BakeOne(*options, source, sheet ? &*sheet : nullptr) && ok;
  }
  // The sheet is written even when some drawings failed, showing those that baked.
  if (sheet && !sheet->Picture().WritePng(options->contactSheet)) {
    std::fprintf(stderr, "sticker-bake: cannot write %s\n", options->contactSheet.string().c_str());
    ok = false;
  }
  // Exit code 1 means some drawing or the sheet failed; bad arguments return 2 above.
  return ok ? 0 : 1;
}
