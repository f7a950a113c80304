/*
 * Walks the arguments once from left to right: a flag that takes a value uses up the next
 * argument, and whatever does not start with "--" is a drawing.
 */
#include "tools/stickers/BakeOptions.h"

std::optional<BakeOptions> BakeOptions::Parse(int argc, char** argv, std::string& error) {
  BakeOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--out" || arg == "--contact-sheet" || arg == "--size";
    // Checked before the branches below step to argv[++i], so that they stay within the arguments.
    if (takesValue && i + 1 >= argc) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    if (arg == "--out") {
      options.outputDir = argv[++i];
    } else if (arg == "--contact-sheet") {
      options.contactSheet = argv[++i];
    } else if (arg == "--size") {
      const std::string value = argv[++i];
      // 0 marks a value outside the list; the whole text is compared, so "0512" is refused.
      options.size = value == "256" ? 256 : value == "512" ? 512 : value == "1024" ? 1024 : 0;
      if (options.size == 0) {
        error = "--size must be 256, 512 or 1024, not '" + value + "'";
        return std::nullopt;
      }
    } else if (arg.rfind("--", 0) == 0) {
      error = "unknown flag " + arg;
      return std::nullopt;
    } else {
      options.sources.emplace_back(arg);
    }
  }
  if (options.sources.empty()) {
    error = "no drawing given";
    return std::nullopt;
  }
  return options;
}
