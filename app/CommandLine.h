// Every flag of the executable, in one table that both the parser and the usage read. An unknown flag
// or a bad value is an error that names it; the caller prints the error and the usage and exits with
// code 2.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
  std::filesystem::path dataDir;     // empty: the default data folder
  std::filesystem::path contentDir;  // empty: the build's or the installed content (ContentFolder)
  bool headless = false;
  int frames = 0;  // 0: run until quit
  uint64_t seed = 0;
  bool seedGiven = false;
  int width = 540;
  int height = 960;
  bool sizeGiven = false;  // --size fixes the window's size: the remembered one is neither used nor saved
  bool vsync = true;
  bool dynamicResolution = true;
  bool viewCache = true;
  std::filesystem::path screenshot;
  std::string demo;  // "render", "ui", "peel", "skins" or "kit"
  bool checkContent = false;
  std::filesystem::path remoteConfig;
  std::filesystem::path importFile;  // a picture to make into a sticker of "My stickers" as the game starts
  std::string consent;               // "applies", "not-applies", "unknown"
  std::string ads;                   // "ok", "fail", "no-reward"
  int autoplay = 0;
  bool openGifts = true;        // self-play opens earned gifts (--gifts open) or declines them
  bool claimMultiplied = true;  // self-play claims the multiplied reward on every third level
  bool shop = true;             // self-play spends coins on pens and room upgrades when it can afford them
  std::string order;            // self-play's choice of sticker: "next" (also when not given) or "random"
  float speed = 1;
  std::filesystem::path shotsDir;
  bool profile = false;          // self-play reports frame times per section and resident memory
  std::filesystem::path record;  // the run's recording is written here
  std::filesystem::path replay;  // the recording this run plays back instead of anyone's input
  bool help = false;
  bool version = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line is valid
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
