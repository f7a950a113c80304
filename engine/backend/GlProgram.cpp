#include "engine/backend/GlProgram.h"

#include "engine/backend/GlApi.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace Engine {
namespace {

std::string Prefix(bool desktop) {
  return desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  std::string text(log.data());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

GLuint Compile(GLenum stage, const std::string& body, bool desktop, std::string& error) {
  const std::string text = Prefix(desktop) + body;
  const char* source = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error =
      std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage: " + InfoLog(shader, false);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const ShaderSource& source,
                                            const GlContextRef& context, std::string& error) {
  std::string stageError;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, source.vertex, context->desktop, stageError);
  const GLuint fragment =
      vertex ? Compile(GL_FRAGMENT_SHADER, source.fragment, context->desktop, stageError) : 0;
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    error = "Shader '" + name + "' does not compile, " + stageError;
    return nullptr;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "Shader '" + name + "' does not link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program, context, source.floatArrays));
}

GlProgram::~GlProgram() {
  if (context_->alive) glDeleteProgram(program_);
}

void GlProgram::Use() const {
  glUseProgram(program_);
}

int GlProgram::Location(const std::string& uniform) {
  const auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const int location = glGetUniformLocation(program_, naming_.UniformFor(uniform).c_str());
  locations_.emplace(uniform, location);
  return location;
}

void GlProgram::Set(const std::string& uniform, float value) {
  if (const int at = Location(uniform); at >= 0) glUniform1f(at, value);
}

void GlProgram::Set(const std::string& uniform, int value) {
  if (const int at = Location(uniform); at >= 0) glUniform1i(at, value);
}

void GlProgram::Set(const std::string& uniform, const vec2& value) {
  if (const int at = Location(uniform); at >= 0) glUniform2fv(at, 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& uniform, const vec3& value) {
  if (const int at = Location(uniform); at >= 0) glUniform3fv(at, 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& uniform, const vec4& value) {
  if (const int at = Location(uniform); at >= 0) glUniform4fv(at, 1, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& uniform, const glm::mat3& value) {
  if (const int at = Location(uniform); at >= 0) glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& uniform, const mat4& value) {
  if (const int at = Location(uniform); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine
