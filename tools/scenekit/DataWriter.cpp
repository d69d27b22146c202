/*
 * Turns the built object trees and materials into JSON and saves them. The functions ending in
 * Json only build values; the Write functions choose a path under the root and pass the value to
 * WriteJson, which creates the folders, writes a ".part" file and has MoveIntoPlace rename it.
 * Failures come back as false with a message in `error`.
 */
#include "tools/scenekit/DataWriter.h"

#include <fstream>
#include <system_error>

namespace scenekit {

// Fields equal to SceneNode's defaults are left out, so those defaults must match what a reader
// assumes for a missing field. A node that was only moved to {1, 0, 2} yields its name and a
// transform holding just the position.
nlohmann::json ObjectJson(const SceneNode& node) {
  nlohmann::json o = nlohmann::json::object();
  if (!node.templateName.empty()) o["template"] = node.templateName;
  if (!node.overrides.empty()) o["overrides"] = node.overrides;
  o["name"] = node.name;
  if (node.tag != "Untagged") o["tag"] = node.tag;
  if (node.layer != 0) o["layer"] = node.layer;
  if (!node.active) o["active"] = false;
  nlohmann::json t = nlohmann::json::object();
  if (!(node.position == Vec3{})) t["position"] = ToJson(node.position);
  if (!(node.euler == Vec3{})) t["rotation"] = ToJson(node.euler);
  if (!(node.scale == Vec3{1, 1, 1})) t["scale"] = ToJson(node.scale);
  if (!t.empty()) o["transform"] = std::move(t);
  if (!node.Components().empty()) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& c : node.Components()) {
      // Type and fields are written even when the fields are empty, since the component's presence
      // alone carries meaning.
      nlohmann::json entry = {{"type", c.type}, {"fields", c.fields}};
      if (!c.enabled) entry["enabled"] = false;
      list.push_back(std::move(entry));
    }
    o["components"] = std::move(list);
  }
  if (!node.Children().empty()) {
    nlohmann::json list = nlohmann::json::array();
    // Recurses depth first and keeps the order in which the children were added.
    for (const auto& child : node.Children()) list.push_back(ObjectJson(child));
    o["children"] = std::move(list);
  }
  return o;
}

nlohmann::json SceneJson(const SceneFile& scene) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& root : scene.Roots()) list.push_back(ObjectJson(root));
  return {{"objects", std::move(list)}};
}

nlohmann::json TemplateJson(const SceneNode& root) { return {{"object", ObjectJson(root)}}; }

nlohmann::json MaterialJson(const MaterialData& m) {
  nlohmann::json colors = nlohmann::json::array({{{"name", "_Color"}, {"value", ToJson(m.color)}}});
  // Opaque black counts as no emission. The comparison includes alpha, so black with another alpha
  // is still written.
  if (!(m.emission == Color{0, 0, 0, 1})) colors.push_back({{"name", "_EmissionColor"}, {"value", ToJson(m.emission)}});
  nlohmann::json fields = {{"shader", m.shader},
                           {"colors", std::move(colors)},
                           {"floats", nlohmann::json::array({{{"name", "_Glossiness"}, {"value", m.glossiness}}})}};
  if (!m.texture.empty()) {
    // The single tiling factor serves both axes: a tiling of 4 gives the scale [4, 4].
    fields["textures"] = nlohmann::json::array(
        {{{"name", "_MainTex"}, {"texture", m.texture}, {"scale", nlohmann::json::array({m.tiling, m.tiling})}}});
  }
  return {{"type", "Material"}, {"fields", std::move(fields)}};
}

// Expects `part` to be complete and closed, and the folder of `file` to exist. When the rename
// fails, the part file stays on disk.
bool MoveIntoPlace(const std::string& part, const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  std::filesystem::rename(part, file, ec);
  if (ec) {
    error = "cannot rename " + part + ": " + ec.message();
    return false;
  }
  return true;
}

bool WriteJson(const std::filesystem::path& file, const nlohmann::json& value, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  const auto part = file.string() + ".part";
  {
    // The stream lives in its own block so that it is closed before the rename.
    std::ofstream out(part, std::ios::trunc);
    out << value.dump(1) << '\n';
    if (!out) {
      error = "cannot write " + part;
      return false;
    }
  }
  return MoveIntoPlace(part, file, error);
}

bool WriteScene(const std::filesystem::path& root, const SceneFile& scene, std::string& error) {
  return WriteJson(root / "scenes" / (scene.Name() + ".json"), SceneJson(scene), error);
}

bool WriteTemplate(const std::filesystem::path& root, const std::string& name, const SceneNode& node,
                   std::string& error) {
  return WriteJson(root / "templates" / (name + ".json"), TemplateJson(node), error);
}

// Names may contain slashes, which become subfolders that WriteJson creates. Stops at the first
// failure, leaving the materials already written in place.
bool WriteMaterials(const std::filesystem::path& root, const MaterialSet& materials, std::string& error) {
  for (const auto& [name, material] : materials)
    if (!WriteJson(root / "resources" / (name + ".json"), MaterialJson(material), error)) return false;
  return true;
}

}  // namespace scenekit
