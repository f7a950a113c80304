// How the executable presents itself: the window (SDL2 + OpenGL) unless --headless, and the frames
// it runs, with --screenshot writing the last one. Kept apart from RunApp so that the flags' rules
// about windows live in one place.
#pragma once

#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "engine/runtime/Backend.h"
#include "engine/runtime/Runtime.h"

// Empty when the presentation flags fit together; otherwise the message for a bad command line.
std::string CheckPresentationOptions(const AppOptions& options);
// None for --headless (the runtime then uses the null backend); otherwise the window, or none with
// `error` set when it cannot open.
std::unique_ptr<Engine::Backend> MakeBackend(const AppOptions& options, std::string& error);
// Runs the command line's frames; with --screenshot the last frame is written. Returns the exit code.
int RunFrames(Engine::Runtime& runtime, const AppOptions& options);
