// sticker-sfx: synthesises the game's sounds. Usage: sticker-sfx RECIPE.sfx.json OUT.wav|OUT.ogg (PCM
// WAV or Ogg Vorbis, by the name's extension; the build writes Ogg Vorbis).
// Exit code 0 on success, 1 when the recipe cannot be read or the file cannot be written.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/sfx/Synth.h"
#include "tools/sfx/VorbisWriter.h"
#include "tools/sfx/WavWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sticker-sfx RECIPE.sfx.json OUT.wav|OUT.ogg\n");
    return 1;
  }
  std::ifstream file(argv[1]);
  std::stringstream text;
  text << file.rdbuf();
  const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  SoundRecipe recipe;
  std::string error = document.is_discarded() ? "not valid JSON" : "";
  if (!file || !error.empty() || !ReadRecipe(document, recipe, error)) {
    std::fprintf(stderr, "sticker-sfx: %s: %s\n", argv[1], error.empty() ? "cannot read it" : error.c_str());
    return 1;
  }
  const std::filesystem::path out = argv[2];
  const auto write = out.extension() == ".ogg" ? WriteVorbis : WriteWav;
  if (!write(out, Synthesise(recipe), recipe.sampleRate)) {
    std::fprintf(stderr, "sticker-sfx: cannot write %s: check that the folder is writable\n", argv[2]);
    return 1;
  }
  return 0;
}
