#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace {

bool ParseInt(const std::string& text, long long min, long long max, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || value < min || value > max) return false;
  out = value;
  return true;
}

bool ParseFloat(const std::string& text, float min, float max, float& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (*end != '\0' || !(value >= min && value <= max)) return false;
  out = value;
  return true;
}

bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  long long w = 0, h = 0;
  if (x == std::string::npos || !ParseInt(text.substr(0, x), 64, 8192, w) ||
      !ParseInt(text.substr(x + 1), 64, 8192, h))
    return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

bool OneOf(const std::string& value, std::initializer_list<const char*> allowed) {
  for (const char* a : allowed) {
    if (value == a) return true;
  }
  return false;
}

using ValueParser = std::function<bool(const std::string&, AppOptions&)>;

// Flags that take a value; each parser says whether the value is valid.
const std::map<std::string, ValueParser>& ValueFlags() {
  static const std::map<std::string, ValueParser> flags = {
      {"--data-dir", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.dataDir = v, true); }},
      {"--frames",
       [](const std::string& v, AppOptions& o) {
         long long n = 0;
         return ParseInt(v, 1, 1LL << 30, n) && (o.frames = static_cast<int>(n), true);
       }},
      {"--seed",
       [](const std::string& v, AppOptions& o) {
         long long n = 0;
         return ParseInt(v, 0, (1LL << 62), n) && (o.seed = static_cast<uint64_t>(n), o.seedGiven = true);
       }},
      {"--size", [](const std::string& v, AppOptions& o) { return ParseSize(v, o.width, o.height); }},
      {"--screenshot",
       [](const std::string& v, AppOptions& o) { return !v.empty() && (o.screenshot = v, true); }},
      {"--demo",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"render", "ui", "peel", "skins", "kit"}) && (o.demo = v, true);
       }},
      {"--remote-config",
       [](const std::string& v, AppOptions& o) { return !v.empty() && (o.remoteConfig = v, true); }},
      {"--consent",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"applies", "not-applies", "unknown"}) && (o.consent = v, true);
       }},
      {"--ads",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"ok", "fail", "no-reward"}) && (o.ads = v, true);
       }},
      {"--autoplay",
       [](const std::string& v, AppOptions& o) {
         long long n = 0;
         return ParseInt(v, 1, 100000, n) && (o.autoplay = static_cast<int>(n), true);
       }},
      {"--gifts",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"open", "decline"}) && (o.openGifts = v == "open", true);
       }},
      {"--multiplied",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"yes", "no"}) && (o.claimMultiplied = v == "yes", true);
       }},
      {"--shop",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"yes", "no"}) && (o.shop = v == "yes", true);
       }},
      {"--order",
       [](const std::string& v, AppOptions& o) {
         return OneOf(v, {"next", "random"}) && (o.order = v, true);
       }},
      {"--speed", [](const std::string& v, AppOptions& o) { return ParseFloat(v, 0.01f, 1000.0f, o.speed); }},
      {"--shots", [](const std::string& v, AppOptions& o) { return !v.empty() && (o.shotsDir = v, true); }},
  };
  return flags;
}

const std::map<std::string, bool AppOptions::*>& SwitchFlags() {
  static const std::map<std::string, bool AppOptions::*> flags = {
      {"--headless", &AppOptions::headless},
      {"--no-vsync", nullptr},
      {"--check-content", &AppOptions::checkContent},
      {"--profile", &AppOptions::profile},
      {"--help", &AppOptions::help},
      {"-h", &AppOptions::help},
      {"--version", &AppOptions::version},
  };
  return flags;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (const auto sw = SwitchFlags().find(flag); sw != SwitchFlags().end()) {
      if (sw->second) {
        result.options.*(sw->second) = true;
      } else {
        result.options.vsync = false;
      }
      continue;
    }
    const auto parser = ValueFlags().find(flag);
    if (parser == ValueFlags().end()) {
      result.error = "unknown option '" + flag + "'";
      return result;
    }
    if (i + 1 >= args.size()) {
      result.error = "option " + flag + " needs a value";
      return result;
    }
    if (!parser->second(args[++i], result.options)) {
      result.error = "bad value '" + args[i] + "' for " + flag;
      return result;
    }
  }
  return result;
}

std::string Usage() {
  return "Usage: sticker-room [options]\n"
         "  --data-dir DIR          where the save, log and analytics live\n"
         "                          (default $XDG_DATA_HOME/sticker-room or ~/.local/share/sticker-room)\n"
         "  --headless              no window, GPU or sound card; fixed time step\n"
         "  --frames N              run N frames, then quit\n"
         "  --seed N                seed of the random generator, so that a run repeats\n"
         "  --size WxH              window size in pixels (default 540x960)\n"
         "  --no-vsync              do not wait for the display's refresh\n"
         "  --screenshot FILE.png   with --frames N: write the last frame to FILE.png\n"
         "  --demo render|ui|peel|skins|kit\n"
         "                          show a demo scene instead of the game\n"
         "  --check-content         load every template and the scene, report problems, exit 1 if any\n"
         "  --remote-config FILE    remote values for the publisher kit\n"
         "  --consent applies|not-applies|unknown\n"
         "                          the consent status the publisher kit reports\n"
         "  --ads ok|fail|no-reward how the local ads behave\n"
         "  --autoplay N            the game plays N levels by itself, then exits\n"
         "  --gifts open|decline    self-play opens earned gifts or declines them (default open)\n"
         "  --multiplied yes|no     self-play claims the multiplied reward on every third level\n"
         "                          (default yes)\n"
         "  --shop yes|no           self-play buys a pen on the customisation screen and the room's next\n"
         "                          upgrade on the home screen when it can afford them (default yes)\n"
         "  --order next|random     with --autoplay: play the first playable sticker (default) or any\n"
         "                          playable one at random\n"
         "  --speed X               with --headless: play X times faster\n"
         "  --shots DIR             self-play writes screenshots of each section to DIR\n"
         "  --profile               self-play reports frame times per section and resident memory\n"
         "  --version               print the version and exit\n"
         "  --help                  print this help and exit\n";
}
