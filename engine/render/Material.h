#pragma once
// A shader name plus named properties ("_Color", "_MainTex", "_ReflectionStrength", ...).
// Every property whose name the shader declares as a uniform reaches it when drawn; the
// names a shader reads are listed in ShaderLibrary. Renderers share materials until they
// ask for their own instance (Clone()).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

class FieldVisitor;

// How a material's shader blends into the frame; chosen from the shader name.
enum class BlendMode { Opaque, Cutout, Transparent, Additive };

class Material : public Asset {
 public:
  const char* AssetKind() const override { return "Material"; }
  void Fields(FieldVisitor& v) override;

  Material() = default;
  explicit Material(std::string shaderName) { SetShader(std::move(shaderName)); }
  std::shared_ptr<Material> Clone() const;

  const std::string& Shader() const { return shader_; }
  void SetShader(std::string name);
  BlendMode Blend() const { return blend_; }
  bool DoubleSided() const { return doubleSided_; }
  // Which of the renderer's programs draws it; chosen from the shader name.
  ShaderProgramKind Program() const { return program_; }

  bool HasProperty(std::string_view name) const;
  // Missing properties read as white, 0, zero vector or no texture.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  int GetInt(std::string_view name) const;
  void SetInt(std::string_view name, int value);
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  // Texture placement: uv' = uv * scale + offset (scale 1, offset 0 unless set).
  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset);
  Vec2 GetTextureScale(std::string_view name) const;
  void SetTextureScale(std::string_view name, Vec2 scale);

  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

  struct ColorProperty {
    std::string name;
    Color value;
    void Fields(FieldVisitor& v);
  };
  struct FloatProperty {
    std::string name;
    float value = 0;
    void Fields(FieldVisitor& v);
  };
  struct VectorProperty {
    std::string name;
    Vec4 value{0.f};
    void Fields(FieldVisitor& v);
  };
  struct TextureProperty {
    std::string name;
    AssetRef<Texture> texture;
    Vec2 offset{0.f};
    Vec2 scale{1.f};
    void Fields(FieldVisitor& v);
  };
  const std::vector<ColorProperty>& Colors() const { return colors_; }
  const std::vector<FloatProperty>& Floats() const { return floats_; }
  const std::vector<VectorProperty>& Vectors() const { return vectors_; }
  const std::vector<TextureProperty>& Textures() const { return textures_; }
  // Bumped on every change, so draw code can skip unchanged uniform uploads.
  uint64_t Version() const { return version_; }

 private:
  TextureProperty& TextureSlot(std::string_view name);

  std::string shader_ = "Standard";
  BlendMode blend_ = BlendMode::Opaque;
  bool doubleSided_ = false;
  ShaderProgramKind program_ = ShaderProgramKind::Lit;
  std::vector<ColorProperty> colors_;
  std::vector<FloatProperty> floats_;  // ints are kept as floats, as shaders read them
  std::vector<VectorProperty> vectors_;
  std::vector<TextureProperty> textures_;
  uint64_t version_ = 1;
};

}  // namespace engine
