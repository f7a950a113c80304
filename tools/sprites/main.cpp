// sticker-sprite: draws one UI picture of content/sprites-src (SVG) into the build's content folder.
//   sticker-sprite PICTURE.svg OUT.png
#include <cstdio>
#include <string>

#include "engine/serialize/JsonFile.h"
#include "kit/utilities/stickerart/SvgDrawing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sticker-sprite PICTURE.svg OUT.png\n");
    return 2;
  }
  std::string text;
  if (!Engine::ReadWholeFile(argv[1], text)) {
    std::fprintf(stderr, "sticker-sprite: cannot read %s: check that the file exists\n", argv[1]);
    return 1;
  }
  std::string error;
  const std::optional<RgbaImage> picture = SvgDrawing::RenderPicture(argv[1], text, error);
  if (!picture) {
    std::fprintf(stderr, "sticker-sprite: %s\n", error.c_str());
    return 1;
  }
  if (!picture->WritePng(argv[2])) {
    std::fprintf(stderr, "sticker-sprite: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
