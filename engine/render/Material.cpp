/*
 * Keeps a shader name and four lists of named values, one list per kind. Blend mode, sidedness and
 * program are derived from the name in SetShader, so they are not stored with the fields and are
 * worked out again after loading. Setters overwrite the entry or append one and then raise the
 * version; getters fall back to a default and add nothing.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {
namespace {

// Linear search that yields a pointer into the list, const when the list is, or null. Appending to
// the list may move its entries, so the pointer must not be kept across a push_back.
template <class List>
auto* FindIn(List& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
  return it == list.end() ? nullptr : &*it;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// `word` not run on into a longer one: "Text" is in "Text/Unlit", not in "Unlit/Texture".
bool ContainsWord(std::string_view text, std::string_view word) {
  // Later occurrences are tried too, since an earlier one may run on: in "Texture Text" the match
  // at 0 is followed by 'u' and fails, and the one at 8 ends the text and counts.
  for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    // islower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the cast.
    if (end == text.size() || !std::islower(static_cast<unsigned char>(text[end]))) return true;
  }
  return false;
}

// The exact test for the lit sprite shader must come before the prefix loop, where "Sprites" would
// claim it as unlit. So "Sprites/Default" is Unlit, while "Standard" matches no prefix and is Lit.
ShaderProgramKind ProgramFor(std::string_view shader) {
  if (shader.starts_with("Projector")) return ShaderProgramKind::Projector;
  // The one sprite shader that takes the scene's light: at night it must darken with it.
  if (shader == "Sprites/Diffuse") return ShaderProgramKind::Lit;
  for (std::string_view unlit : {"Unlit", "Particles", "Legacy Shaders/Particles", "Sprites", "Text", "UI",
                                 "Mobile/Particles"})
    if (shader.starts_with(unlit)) return ShaderProgramKind::Unlit;
  return ShaderProgramKind::Lit;
}

}  // namespace

void Material::ColorProperty::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, value);
}
void Material::FloatProperty::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, value);
}
void Material::VectorProperty::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, value);
}
void Material::TextureProperty::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, texture);
  FIELD(v, offset);
  FIELD(v, scale);
}

void Material::Fields(FieldVisitor& v) {
  Field(v, "shader", shader_);
  Field(v, "colors", colors_);
  Field(v, "floats", floats_);
  Field(v, "vectors", vectors_);
  Field(v, "textures", textures_);
  // Loading fills shader_ directly, so the values derived from it are stale until SetShader runs.
  // The name is passed by value, so moving it back into shader_ is well defined.
  if (v.IsLoading()) SetShader(shader_);
}

// The constructor derives blend mode, sidedness and program from the shader name; only the
// property lists need copying. The copy's version starts at 2 whatever the source's is, so
// versions can be compared only within one material.
std::shared_ptr<Material> Material::Clone() const {
  auto copy = std::make_shared<Material>(shader_);
  copy->SetName(Name());
  copy->colors_ = colors_;
  copy->floats_ = floats_;
  copy->vectors_ = vectors_;
  copy->textures_ = textures_;
  return copy;
}

// The first match decides the blend mode, so the order of the tests matters: "Particles/Additive"
// is Additive although "Particles" alone means Transparent, and "Transparent/Cutout" is Cutout.
// Matching is case-sensitive.
void Material::SetShader(std::string name) {
  shader_ = std::move(name);
  // Shader families by their conventional names.
  if (Contains(shader_, "Additive"))
    blend_ = BlendMode::Additive;
  else if (Contains(shader_, "Cutout"))
    blend_ = BlendMode::Cutout;
  else if (Contains(shader_, "Transparent") || Contains(shader_, "Sprites") || Contains(shader_, "Particles") ||
           Contains(shader_, "Projector") || ContainsWord(shader_, "Text"))
    blend_ = BlendMode::Transparent;
  else
    blend_ = BlendMode::Opaque;
  // Tested apart from the blend mode, so "Particles/Additive" is both additive and double-sided.
  doubleSided_ = Contains(shader_, "Double sided") || Contains(shader_, "Sprites") || Contains(shader_, "Particles");
  program_ = ProgramFor(shader_);
  ++version_;
}

// The lists do not share names: one held only as a colour counts here, yet GetFloat on it still
// returns 0.
bool Material::HasProperty(std::string_view name) const {
  return FindIn(colors_, name) || FindIn(floats_, name) || FindIn(vectors_, name) || FindIn(textures_, name);
}

Color Material::GetColor(std::string_view name) const {
  const auto* p = FindIn(colors_, name);
  return p ? p->value : Color::White();
}
void Material::SetColor(std::string_view name, Color value) {
  if (auto* p = FindIn(colors_, name))
    p->value = value;
  else
    colors_.push_back({std::string(name), value});
  // Raised even when the new value equals the old one.
  ++version_;
}

float Material::GetFloat(std::string_view name) const {
  const auto* p = FindIn(floats_, name);
  return p ? p->value : 0.f;
}
void Material::SetFloat(std::string_view name, float value) {
  if (auto* p = FindIn(floats_, name))
    p->value = value;
  else
    floats_.push_back({std::string(name), value});
  ++version_;
}
// Rounds to the nearest integer, so a stored 2.9999 reads as 3, where a plain cast would give 2.
int Material::GetInt(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }
void Material::SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }

Vec4 Material::GetVector(std::string_view name) const {
  const auto* p = FindIn(vectors_, name);
  return p ? p->value : Vec4(0.f);
}
void Material::SetVector(std::string_view name, Vec4 value) {
  if (auto* p = FindIn(vectors_, name))
    p->value = value;
  else
    vectors_.push_back({std::string(name), value});
  ++version_;
}

// Finds the entry or appends one with no texture, offset 0 and scale 1, so offset and scale can be
// set before the texture. Callers raise the version themselves, and must use the reference before
// another slot is added.
Material::TextureProperty& Material::TextureSlot(std::string_view name) {
  if (auto* p = FindIn(textures_, name)) return *p;
  textures_.push_back({std::string(name), {}, Vec2(0.f), Vec2(1.f)});
  return textures_.back();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto* p = FindIn(textures_, name);
  return p ? p->texture.Shared() : nullptr;
}
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  TextureSlot(name).texture.Reset(std::move(texture));
  ++version_;
}
Vec2 Material::GetTextureOffset(std::string_view name) const {
  const auto* p = FindIn(textures_, name);
  return p ? p->offset : Vec2(0.f);
}
void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
  TextureSlot(name).offset = offset;
  ++version_;
}
Vec2 Material::GetTextureScale(std::string_view name) const {
  const auto* p = FindIn(textures_, name);
  return p ? p->scale : Vec2(1.f);
}
void Material::SetTextureScale(std::string_view name, Vec2 scale) {
  TextureSlot(name).scale = scale;
  ++version_;
}

}  // namespace engine
