/*
 * Turns a pair of shader bodies into a linked GL program in two steps, then feeds it uniforms.
 * Begin hands compile and link to the driver without asking for a result; Finish asks, gathers the
 * message on failure and drops the stage objects either way. Build is the two in a row. Afterwards
 * Location, with its cache, serves the Set overloads, which write to whichever program is bound,
 * so Use has to come before them.
 */
#include "engine/backend/GlProgram.h"

#include "engine/backend/GlApi.h"

#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace Engine {
namespace {

std::string Prefix(bool desktop) {
  // GLSL wants #version ahead of any other code, and ES fragment shaders have no default float
  // precision, so both go in front of the body.
  return desktop ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The driver's length counts the closing zero; with a length of 0 the one zeroed char still
  // makes log.data() a valid empty string.
  std::vector<char> log(static_cast<size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  std::string text(log.data());
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

GLuint Compile(GLenum stage, const std::string& body, bool desktop) {
  const std::string text = Prefix(desktop) + body;
  const char* source = text.c_str();
  const GLuint shader = glCreateShader(stage);
  // GL copies the source here, so `text` may go when the function returns; the null length means
  // the string ends at its zero.
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// The stage's message when it did not compile; empty when it did.
std::string StageError(GLuint shader, const char* stage) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  return ok ? std::string() : std::string(stage) + " stage: " + InfoLog(shader, false);
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& name, const ShaderSource& source,
                                            const GlContextRef& context, std::string& error) {
  auto program = Begin(name, source, context);
  return program->Finish(error) ? std::move(program) : nullptr;
}

std::unique_ptr<GlProgram> GlProgram::Begin(const std::string& name, const ShaderSource& source,
                                            const GlContextRef& context) {
  std::unique_ptr<GlProgram> program(new GlProgram(name, context, source.floatArrays));
  program->vertex_ = Compile(GL_VERTEX_SHADER, source.vertex, context->desktop);
  program->fragment_ = Compile(GL_FRAGMENT_SHADER, source.fragment, context->desktop);
  program->program_ = glCreateProgram();
  glAttachShader(program->program_, program->vertex_);
  glAttachShader(program->program_, program->fragment_);
  glLinkProgram(program->program_);
  return program;
}

// A program that links compiled: one question to the driver, and the stages' only when it did not.
bool GlProgram::Finish(std::string& error) {
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::string stageError = StageError(vertex_, "vertex");
    if (stageError.empty()) stageError = StageError(fragment_, "fragment");
    error = stageError.empty() ? "Shader '" + name_ + "' does not link: " + InfoLog(program_, true)
                               : "Shader '" + name_ + "' does not compile, " + stageError;
    glDeleteProgram(program_);
    // Zeroed so that the destructor does not delete the name a second time.
    program_ = 0;
  }
  // The stages' messages have been read by now, and a linked program runs on without its stage
  // objects.
  DeleteShaders();
  return linked;
}

// Runs from Finish and again from the destructor: the zeroed names make the second run do nothing.
// Once the context is gone, the names are dropped without a GL call.
void GlProgram::DeleteShaders() {
  for (uint32_t* shader : {&vertex_, &fragment_}) {
    if (*shader && context_->alive) glDeleteShader(*shader);
    *shader = 0;
  }
}

GlProgram::~GlProgram() {
  DeleteShaders();
  if (program_ && context_->alive) glDeleteProgram(program_);
}

void GlProgram::Use() const {
  glUseProgram(program_);
}

int GlProgram::Location(const std::string& uniform) {
  const auto found = locations_.find(uniform);
  if (found != locations_.end()) return found->second;
  const int location = glGetUniformLocation(program_, naming_.UniformFor(uniform).c_str());
  // A miss is kept too: -1 is stored under the property's own name, so an absent uniform costs one
  // question to the driver, not one per draw.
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
  // GL_FALSE because glm already stores matrices column by column, as GL reads them.
  if (const int at = Location(uniform); at >= 0) glUniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const std::string& uniform, const mat4& value) {
  if (const int at = Location(uniform); at >= 0) glUniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace Engine
