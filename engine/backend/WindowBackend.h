// Opens the windowed backend of the platform this build is for: the SDL window natively (defined in
// SdlBackend.cpp), the page's canvas in the browser build (web/WebBackend.cpp). The app's one way to
// a window, so that it names no platform.
#pragma once

#include <memory>
#include <string>

#include "engine/backend/WindowOptions.h"
#include "engine/runtime/Backend.h"

namespace Engine {

// The open window, or none with `error` saying what failed and what to do.
std::unique_ptr<Backend> OpenWindowBackend(const WindowOptions& options, std::string& error);

}  // namespace Engine
