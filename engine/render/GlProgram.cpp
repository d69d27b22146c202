/*
 * Compiles and links a pair of shader stages, then records the active uniforms by name so that
 * setting one costs a hash lookup. Linking also hands each recognised sampler its own texture
 * unit. The Set calls and SetArray write to whichever program is in use, so Use has to come first.
 * Names the program lacks are skipped, which lets a caller send one common list of uniforms to
 * different programs. Building needs a current GL context.
 */
#include "engine/render/GlProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

// Returns 0 after logging when the stage does not compile; otherwise the caller owns the shader
// and must delete it.
GLuint CompileStage(GLenum stage, const std::string& source, const std::string& name) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_FALSE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one character, so the buffer is valid even when the driver reports no log.
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    Log::Error(Str("Shader '", name, "' (", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                   ") does not compile: ", log));
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// A sampler of another type gets no unit, and BindTexture then skips it; a shader that uses one
// needs its type added here.
bool IsSampler(GLenum type) {
  return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE || type == GL_SAMPLER_2D_SHADOW;
}

const char* KindName(ShaderProgramKind kind) {
  switch (kind) {
    case ShaderProgramKind::Lit: return "Lit";
    case ShaderProgramKind::Unlit: return "Unlit";
    case ShaderProgramKind::Depth: return "Depth";
    case ShaderProgramKind::Sky: return "Sky";
    case ShaderProgramKind::Projector: return "Projector";
  }
  return "?";
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(ShaderProgramKind kind, ShaderDialect dialect) {
  return Build(ShaderLibrary::Compose(dialect, ShaderStage::Vertex, ShaderLibrary::Body(kind, ShaderStage::Vertex)),
               ShaderLibrary::Compose(dialect, ShaderStage::Fragment,
                                      ShaderLibrary::Body(kind, ShaderStage::Fragment)),
               KindName(kind));
}

std::unique_ptr<GlProgram> GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                                            std::string name) {
  // Both stages are compiled before either is checked, so one run logs the errors of both.
  GLuint vs = CompileStage(GL_VERTEX_SHADER, vertexSource, name);
  GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragmentSource, name);
  if (vs == 0 || fs == 0) {
    if (vs != 0) glDeleteShader(vs);
    if (fs != 0) glDeleteShader(fs);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot reach it. From here on the destructor
  // deletes the GL program on a failed link too.
  std::unique_ptr<GlProgram> program(new GlProgram());
  program->name_ = std::move(name);
  program->id_ = glCreateProgram();
  glAttachShader(program->id_, vs);
  glAttachShader(program->id_, fs);
  glLinkProgram(program->id_);
  // Attached shaders are just marked for deletion; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program->id_, GL_LINK_STATUS, &ok);
  if (ok == GL_FALSE) {
    GLint length = 0;
    glGetProgramiv(program->id_, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program->id_, length, nullptr, log.data());
    Log::Error(Str("Shader '", program->name_, "' does not link: ", log));
    return nullptr;
  }

  GLint count = 0, maxLength = 0;
  glGetProgramiv(program->id_, GL_ACTIVE_UNIFORMS, &count);
  glGetProgramiv(program->id_, GL_ACTIVE_UNIFORM_MAX_LENGTH, &maxLength);
  // The extra character keeps the buffer non-empty for a program without active uniforms.
  std::vector<char> buffer(static_cast<size_t>(maxLength) + 1);
  // glUniform1i below writes to the program in use. The program is still bound when Build returns.
  glUseProgram(program->id_);
  int nextUnit = 0;
  for (GLint i = 0; i < count; ++i) {
    GLint size = 0;
    GLenum type = 0;
    GLsizei length = 0;
    glGetActiveUniform(program->id_, static_cast<GLuint>(i), static_cast<GLsizei>(buffer.size()), &length, &size,
                       &type, buffer.data());
    std::string uniformName(buffer.data(), static_cast<size_t>(length));
    // Arrays are reported as "name[0]"; keep the bare name.
    if (const auto bracket = uniformName.find('['); bracket != std::string::npos) uniformName.resize(bracket);
    Uniform u{glGetUniformLocation(program->id_, uniformName.c_str()), type, -1};
    if (IsSampler(type)) {
      // Units follow the order in which the driver lists the uniforms, so callers ask SamplerUnit
      // instead of assuming a number.
      u.unit = nextUnit++;
      glUniform1i(u.location, u.unit);
    }
    program->uniforms_.emplace(std::move(uniformName), u);
  }
  return program;
}

GlProgram::~GlProgram() {
  // GL calls need a context; once it is gone there is nothing left to delete the program through.
  if (id_ != 0 && Window::HasCurrentContext()) glDeleteProgram(id_);
}

// The transparent hash and comparison let a string_view be looked up without building a
// std::string.
const GlProgram::Uniform* GlProgram::Find(std::string_view name) const {
  auto it = uniforms_.find(name);
  return it == uniforms_.end() ? nullptr : &it->second;
}

GLint GlProgram::Location(std::string_view name) const {
  const Uniform* u = Find(name);
  return u ? u->location : -1;
}

int GlProgram::SamplerUnit(std::string_view name) const {
  const Uniform* u = Find(name);
  return u ? u->unit : -1;
}

void GlProgram::Set(std::string_view name, float v) const {
  if (const Uniform* u = Find(name)) glUniform1f(u->location, v);
}
void GlProgram::Set(std::string_view name, int v) const {
  if (const Uniform* u = Find(name)) glUniform1i(u->location, v);
}
void GlProgram::Set(std::string_view name, const Vec2& v) const {
  if (const Uniform* u = Find(name)) glUniform2fv(u->location, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const Vec3& v) const {
  if (const Uniform* u = Find(name)) glUniform3fv(u->location, 1, glm::value_ptr(v));
}
void GlProgram::Set(std::string_view name, const Vec4& v) const {
  if (const Uniform* u = Find(name)) glUniform4fv(u->location, 1, glm::value_ptr(v));
}
// GL_FALSE means no transposing: glm stores matrices by column, as GLSL does.
void GlProgram::Set(std::string_view name, const Mat4& m) const {
  if (const Uniform* u = Find(name)) glUniformMatrix4fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}
void GlProgram::Set(std::string_view name, const glm::mat3& m) const {
  if (const Uniform* u = Find(name)) glUniformMatrix3fv(u->location, 1, GL_FALSE, glm::value_ptr(m));
}
// The count check comes before values[0] is touched, so a null array with count 0 is fine.
void GlProgram::SetArray(std::string_view name, const Vec4* values, int count) const {
  if (const Uniform* u = Find(name); u && count > 0) glUniform4fv(u->location, count, glm::value_ptr(values[0]));
}
// Leaves the sampler's unit active. A uniform that is not a sampler has unit -1 and is skipped.
void GlProgram::BindTexture(std::string_view name, GLenum target, GLuint texture) const {
  const Uniform* u = Find(name);
  if (u == nullptr || u->unit < 0) return;
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + u->unit));
  glBindTexture(target, texture);
}

}  // namespace engine
