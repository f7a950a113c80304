// How the executable presents itself: the window (SDL2 + OpenGL) and the sound device (OpenAL) unless
// --headless, and the frames it runs, with --screenshot writing the last one. Kept apart from RunApp so
// that the flags' rules about windows live in one place; the only part of the app that includes the
// engine's backend.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/audio/AudioOutput.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"

// Empty when the presentation flags fit together; otherwise the message for a bad command line.
std::string CheckPresentationOptions(const AppOptions& options);
namespace Engine {
struct WindowOptions;
}

// The game's window: titled with the version, letterboxed in portrait, with the icon of the `content`
// folder; it opens where it was left unless --size, --screenshot or --shots fix what it shows.
Engine::WindowOptions WindowOptionsFor(const AppOptions& options, const std::filesystem::path& content);
// None for --headless (the runtime then uses the null backend); otherwise the window, or none with
// `error` set when it cannot open.
std::unique_ptr<Engine::Backend> MakeBackend(const AppOptions& options, const std::filesystem::path& content,
                                             std::string& error);
// What opens the sound device for a run that plays sound (none for --headless and --check-content); it
// falls back to the silent output by itself when no device opens.
std::function<std::unique_ptr<Engine::AudioOutput>()> AudioOpener(const AppOptions& options);
// Runs the command line's frames; with --screenshot the last frame is written. Returns the exit code.
int RunFrames(Engine::Runtime& runtime, const AppOptions& options);
