// sticker-sprite: draws one UI picture of content/sprites-src (SVG) into the build's content folder,
// at the size the drawing gives or SIZE × SIZE pixels (the desktop icons).
//   sticker-sprite PICTURE.svg OUT.png [SIZE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/serialize/JsonFile.h"
#include "kit/utilities/stickerart/SvgDrawing.h"

int main(int argc, char** argv) {
  const int side = argc == 4 ? std::atoi(argv[3]) : 0;
  if ((argc != 3 && argc != 4) || (argc == 4 && (side < 1 || side > 4096))) {
    std::fprintf(stderr, "usage: sticker-sprite PICTURE.svg OUT.png [SIZE from 1 to 4096]\n");
    return 2;
  }
  std::string text;
  if (!Engine::ReadWholeFile(argv[1], text)) {
    std::fprintf(stderr, "sticker-sprite: cannot read %s: check that the file exists\n", argv[1]);
    return 1;
  }
  std::string error;
  const std::optional<RgbaImage> picture = SvgDrawing::RenderPicture(argv[1], text, error, side);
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
