#pragma once
// A linked GLSL program with its uniforms looked up once. Sampler uniforms each get a
// fixed texture unit at link time, so binding a texture needs only its name.
#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/ShaderLibrary.h"

namespace engine {

class GlProgram {
 public:
  // Null, with the compiler's log, when a stage fails to compile or link.
  static std::unique_ptr<GlProgram> Build(const std::string& vertexSource, const std::string& fragmentSource,
                                          std::string name);
  static std::unique_ptr<GlProgram> Build(ShaderProgramKind kind, ShaderDialect dialect);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(id_); }
  // -1 when the program has no such active uniform.
  GLint Location(std::string_view name) const;
  bool Has(std::string_view name) const { return Location(name) >= 0; }
  // The unit a sampler uniform reads from, or -1.
  int SamplerUnit(std::string_view name) const;

  void Set(std::string_view name, float v) const;
  void Set(std::string_view name, int v) const;
  void Set(std::string_view name, const Vec2& v) const;
  void Set(std::string_view name, const Vec3& v) const;
  void Set(std::string_view name, const Vec4& v) const;
  void Set(std::string_view name, const Mat4& m) const;
  void Set(std::string_view name, const glm::mat3& m) const;
  void SetArray(std::string_view name, const Vec4* values, int count) const;
  // Binds `texture` to the unit of sampler `name` (no-op when the program lacks it).
  void BindTexture(std::string_view name, GLenum target, GLuint texture) const;

  GLuint Id() const { return id_; }
  const std::string& Name() const { return name_; }

 private:
  GlProgram() = default;
  struct Uniform {
    GLint location;
    GLenum type;
    int unit;
  };
  const Uniform* Find(std::string_view name) const;
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  GLuint id_ = 0;
  std::string name_;
  std::unordered_map<std::string, Uniform, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace engine
