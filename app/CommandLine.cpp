/*
 * Turns the argument list into an AppOptions by way of one table of flags. Each row pairs a flag's
 * name and help with a function that checks the value and stores it; most of these functions come
 * from small factories that take a pointer to the option's field. Parsing walks the arguments from
 * left to right, looks each one up, takes the next argument as its value if the row asks for one,
 * and stops at the first error. The help text is generated from the same table, so a new row is
 * both parsed and listed. A flag given twice is applied twice, and the later value wins.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <system_error>

namespace {

// Accepts the text only if all of it is a decimal number within min and max, both included; on
// failure `out` keeps its old value. strtoll itself skips leading spaces and takes a sign, so "+5"
// passes.
bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno on overflow but never clears it, so an error left by an earlier call would
  // make a good number fail.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  // `end` stops at the first character that was not read: for "12a" it points at the "a", and the
  // text is refused.
  if (errno != 0 || *end != '\0' || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseFloat(const std::string& text, float min, float max, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  // The range test is written as a negated "inside", because every comparison with NaN is false:
  // "nan" is refused here, while "below min or above max" would let it through. Text too large for
  // a float becomes infinity and fails the upper bound.
  if (*end != '\0' || !(value >= min && value <= max)) return false;
  out = value;
  return true;
}

// Reads "540x960" as 540 and 960, each side from 64 to 8192. Width and height are written only
// when both sides are good. A second "x" fails, since "960x2" is not a whole number.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  long long w = 0, h = 0;
  // The npos test has to come first: without it x + 1 would wrap to 0, and a plain "640" would be
  // read as both sides.
  if (x == std::string::npos || !ParseInt(text.substr(0, x), 64, 8192, w) ||
      !ParseInt(text.substr(x + 1), 64, 8192, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool OneOf(const std::string& value, const std::vector<std::string>& allowed) {
  for (const std::string& a : allowed) {
    if (value == a) return true;
  }
  return false;
}

// What a flag does with its value: none when the value is valid, else why it is not (may be empty).
using Apply = std::function<std::optional<std::string>(const std::string& value, AppOptions&)>;
const std::optional<std::string> kValid;
// Holds an empty string, which is not the same as holding nothing: callers test whether there is a
// value at all, so this one means refused without a reason to print.
const std::optional<std::string> kInvalid = std::string();

std::optional<std::string> Check(bool valid) {
  return valid ? kValid : kInvalid;
}

// The bounds must fit an int, as the parsed number is cast to one.
Apply IntFlag(long long min, long long max, int AppOptions::*field) {
  return [=](const std::string& v, AppOptions& o) {
    long long n = 0;
    // The && stores the number only after it parsed, and the ", true" makes the result true
    // whatever was stored, so that a 0 does not count as a failure. The other factories that check
    // a value use the same form.
    return Check(ParseInt(v, min, max, n) && (o.*field = static_cast<int>(n), true));
  };
}

// Refuses only an empty path; whether anything exists there is not looked at.
Apply PathFlag(std::filesystem::path AppOptions::*field) {
  return [=](const std::string& v, AppOptions& o) { return Check(!v.empty() && (o.*field = v, true)); };
}

// The choices are copied: an initializer list's values end with the table's construction.
Apply ChoiceFlag(std::vector<std::string> allowed, std::string AppOptions::*field) {
  return
      [=](const std::string& v, AppOptions& o) { return Check(OneOf(v, allowed) && (o.*field = v, true)); };
}

// A choice of two words that sets a switch: `on` sets it, `off` clears it.
Apply YesNoFlag(std::string on, std::string off, bool AppOptions::*field) {
  return [=](const std::string& v, AppOptions& o) {
    // The field receives the result of `v == on`. With "--gifts decline" the word is allowed, the
    // comparison stores false, and the flag still counts as valid.
    return Check(OneOf(v, {on, off}) && (o.*field = v == on, true));
  };
}

// Pass false as `value` for a flag that turns something off, as --no-vsync does. The text argument
// is ignored, since a switch gets an empty one.
Apply Switch(bool AppOptions::*field, bool value = true) {
  return [=](const std::string&, AppOptions& o) {
    o.*field = value;
    return kValid;
  };
}

std::optional<std::string> ContentFolder(const std::string& value, AppOptions& options) {
  std::error_code error;
  // The overload with an error code reports a path it cannot examine as "not a folder" instead of
  // throwing.
  if (value.empty() || !std::filesystem::is_directory(value, error)) {
    return std::string(
        "there is no folder there; give the game's content folder, the one that holds "
        "Scenes/, UI/ and Stickers/ (the build's content/ folder)");
  }
  options.contentDir = value;
  return kValid;
}

// `value` does two jobs: it is printed in the usage, and its being non-null is what makes the
// parser consume the next argument.
struct Flag {
  const char* name;
  const char* value;  // how the usage names the flag's value; none for a switch
  const char* help;   // the usage's text; "\n" starts a line under it
  Apply apply;
};

// Every flag, in the order the usage lists them.
const std::vector<Flag>& Flags() {
  // Built on the first call and kept for the rest of the run, so the pointers FindFlag returns
  // into it stay good.
  static const std::vector<Flag> flags = {
      {"--data-dir", "DIR",
       "where the save, log and analytics live\n"
       "(default $XDG_DATA_HOME/sticker-room or ~/.local/share/sticker-room)",
       PathFlag(&AppOptions::dataDir)},
      {"--content-dir", "DIR",
       "where the game's content is (default: a build's content/ beside the\n"
       "executable's folder, or an installed game's share/sticker-room)",
       &ContentFolder},
      {"--headless", nullptr, "no window, GPU or sound card; fixed time step", Switch(&AppOptions::headless)},
      {"--frames", "N", "run N frames, then quit", IntFlag(1, 1LL << 30, &AppOptions::frames)},
      {"--seed", "N", "seed of the random generator, so that a run repeats",
       [](const std::string& v, AppOptions& o) {
         long long n = 0;
         // With the range 0 to 2^62 the number fits a long long and the cast to unsigned cannot
         // wrap. seedGiven tells a seed of 0 from no seed.
         return Check(ParseInt(v, 0, (1LL << 62), n) &&
                      (o.seed = static_cast<uint64_t>(n), o.seedGiven = true));
       }},
      {"--size", "WxH", "window size in pixels (default: as the window was left, first 540x960)",
       [](const std::string& v, AppOptions& o) {
         o.sizeGiven = true;
         return Check(ParseSize(v, o.width, o.height));
       }},
      {"--no-vsync", nullptr, "do not wait for the display's refresh", Switch(&AppOptions::vsync, false)},
      {"--fixed-resolution", nullptr,
       "always draw the 3D scene at full resolution (by default it drops,\nnever below 70 %, while frames "
       "run long)",
       Switch(&AppOptions::dynamicResolution, false)},
      {"--no-view-cache", nullptr,
       "draw the whole 3D scene every frame (by default what keeps still is drawn\nonce and copied)",
       Switch(&AppOptions::viewCache, false)},
      {"--screenshot", "FILE.png", "with --frames N: write the last frame to FILE.png",
       PathFlag(&AppOptions::screenshot)},
      {"--demo", "render|ui|peel|skins|kit", "show a demo scene instead of the game",
       ChoiceFlag({"render", "ui", "peel", "skins", "kit"}, &AppOptions::demo)},
      {"--check-content", nullptr, "load every asset and the scene, report problems, exit 1 if any",
       Switch(&AppOptions::checkContent)},
      {"--remote-config", "FILE", "remote values for the publisher kit", PathFlag(&AppOptions::remoteConfig)},
      {"--import", "FILE",
       "make a sticker of My stickers from a picture (PNG, JPEG or SVG) as the game\n"
       "starts; a picture dropped onto the window is imported too",
       PathFlag(&AppOptions::importFile)},
      {"--consent", "applies|not-applies|unknown", "the consent status the publisher kit reports",
       ChoiceFlag({"applies", "not-applies", "unknown"}, &AppOptions::consent)},
      {"--ads", "ok|fail|no-reward", "how the local ads behave",
       ChoiceFlag({"ok", "fail", "no-reward"}, &AppOptions::ads)},
      {"--autoplay", "N", "the game plays N levels by itself, then exits",
       IntFlag(1, 100000, &AppOptions::autoplay)},
      {"--gifts", "open|decline", "self-play opens earned gifts or declines them (default open)",
       YesNoFlag("open", "decline", &AppOptions::openGifts)},
      {"--multiplied", "yes|no", "self-play claims the multiplied reward on every third level\n(default yes)",
       YesNoFlag("yes", "no", &AppOptions::claimMultiplied)},
      {"--shop", "yes|no",
       "self-play buys a pen on the customisation screen and the room's next\nupgrade on the home screen "
       "when it "
       "can afford them\n(default yes)",
       YesNoFlag("yes", "no", &AppOptions::shop)},
      {"--order", "next|random",
       "with --autoplay: play the first playable sticker (default) or any\nplayable one at random",
       ChoiceFlag({"next", "random"}, &AppOptions::order)},
      {"--speed", "X", "with --headless: play X times faster",
       [](const std::string& v, AppOptions& o) { return Check(ParseFloat(v, 0.01f, 1000.0f, o.speed)); }},
      {"--shots", "DIR", "self-play writes screenshots of each section to DIR",
       PathFlag(&AppOptions::shotsDir)},
      {"--profile", nullptr, "self-play reports frame times per section and resident memory",
       Switch(&AppOptions::profile)},
      {"--record", "FILE",
       "write the run to FILE: its seed, screen, remote values, save and every\ninput by frame, with the "
       "game's state every 60 frames",
       PathFlag(&AppOptions::record)},
      {"--replay", "FILE",
       "play FILE (written by --record) back frame by frame, in the window or\n--headless; exits 1 naming "
       "the "
       "frame and field where the game differs",
       PathFlag(&AppOptions::replay)},
      {"--version", nullptr, "print the version and exit", Switch(&AppOptions::version)},
      {"--help", nullptr, "print this help and exit (also -h)", Switch(&AppOptions::help)},
  };
  return flags;
}

// Names must match exactly, so "--frames=5" is unknown; the value has to be an argument of its
// own. Returns null when no row matches.
const Flag* FindFlag(const std::string& name) {
  const std::string wanted = name == "-h" ? "--help" : name;
  for (const Flag& flag : Flags()) {
    if (wanted == flag.name) return &flag;
  }
  return nullptr;
}

// One flag's lines: its name and value, then its help from the 27th column on.
std::string UsageOf(const Flag& flag) {
  constexpr size_t kHelpColumn = 26;
  std::string line = std::string("  ") + flag.name + (flag.value ? std::string(" ") + flag.value : "");
  // "  --seed N" is 10 characters and gets 16 spaces. A line of 26 or more would leave no gap, so
  // its help starts on the next line instead.
  line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ')
                                    : "\n" + std::string(kHelpColumn, ' ');
  for (const char* c = flag.help; *c; ++c)
    line += *c == '\n' ? "\n" + std::string(kHelpColumn, ' ') : std::string(1, *c);
  return line + "\n";
}

}  // namespace

// The first element is already treated as a flag, so the caller must leave out the program's name.
// On an error the options set so far stay in the result, and later arguments are not read.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    const Flag* flag = FindFlag(args[i]);
    if (!flag) {
      result.error = "unknown option '" + args[i] + "'";
      return result;
    }
    // Has to come before the ++i below, which would otherwise read past the end of the list.
    if (flag->value && i + 1 >= args.size()) {
      result.error = "option " + args[i] + " needs a value";
      return result;
    }
    // Whatever follows is taken as the value, even if it starts with a dash: "--seed -1" reaches
    // the range check and is refused there.
    const std::string value = flag->value ? args[++i] : std::string();
    // A returned string means failure, so the condition is true for a bad value and false for a
    // good one.
    if (const std::optional<std::string> why = flag->apply(value, result.options)) {
      // Uses flag->name because args[i] is by now the value, not the flag.
      result.error = "bad value '" + value + "' for " + flag->name + (why->empty() ? "" : ": " + *why);
      return result;
    }
  }
  return result;
}

std::string Usage() {
  std::string usage = "Usage: sticker-room [options]\n";
  for (const Flag& flag : Flags()) usage += UsageOf(flag);
  return usage;
}
