// One linked GLSL program built from a version-less source: the #version line (330 core on the
// desktop, 300 es on GLES and WebGL) and a precision line are put in front here. Uniform locations
// are looked up once per name, a numbered property by the array element it feeds. Backend-internal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/GlContext.h"
#include "engine/math/Math.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {

class GlProgram {
 public:
  // The program, or none with `error` holding the driver's message (naming the shader and stage).
  static std::unique_ptr<GlProgram> Build(const std::string& name, const ShaderSource& source,
                                          const GlContextRef& context, std::string& error);
  // Starts the compile and link and returns without waiting for the driver, so that programs begun
  // together are built side by side (in the browser each wait is a round trip to the GPU process).
  // Finish, once, before the first Use.
  static std::unique_ptr<GlProgram> Begin(const std::string& name, const ShaderSource& source,
                                          const GlContextRef& context);
  // Waits for a begun program: false with `error` holding the driver's message, as Build gives it.
  bool Finish(std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const;
  // -1 when the program has no such uniform (the driver dropped it, or it was never declared).
  // `uniform` may be a material property that the shader gathers into an array (see ShaderSource).
  int Location(const std::string& uniform);
  void Set(const std::string& uniform, float value);
  void Set(const std::string& uniform, int value);
  void Set(const std::string& uniform, const vec2& value);
  void Set(const std::string& uniform, const vec3& value);
  void Set(const std::string& uniform, const vec4& value);
  void Set(const std::string& uniform, const glm::mat3& value);
  void Set(const std::string& uniform, const mat4& value);

 private:
  GlProgram(std::string name, GlContextRef context, std::vector<std::string> floatArrays)
      : name_(std::move(name)), context_(std::move(context)) {
    naming_.floatArrays = std::move(floatArrays);
  }
  void DeleteShaders();

  std::string name_;
  uint32_t program_ = 0;
  uint32_t vertex_ = 0;  // the stages, kept until Finish has read how they compiled
  uint32_t fragment_ = 0;
  GlContextRef context_;
  ShaderSource naming_;  // only its float arrays: how property names become uniform names
  std::unordered_map<std::string, int> locations_;
};

}  // namespace Engine
