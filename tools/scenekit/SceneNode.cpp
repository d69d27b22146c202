#include "tools/scenekit/SceneNode.h"

namespace scenekit {

SceneNode& SceneNode::Add(std::string childName) { return children_.emplace_back(std::move(childName), this); }

nlohmann::json& SceneNode::Component(const std::string& type) {
  for (auto& c : components_)
    if (c.type == type) return c.fields;
  components_.push_back({type, nlohmann::json::object()});
  return components_.back().fields;
}

bool SceneNode::HasComponent(const std::string& type) const {
  for (const auto& c : components_)
    if (c.type == type) return true;
  return false;
}

void SceneNode::Disable(const std::string& type) {
  Component(type);
  for (auto& c : components_)
    if (c.type == type) c.enabled = false;
}

std::string SceneNode::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

nlohmann::json ToJson(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json ToJson(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace scenekit
