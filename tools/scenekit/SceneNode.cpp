/*
 * Grows and searches the object tree. Component and Disable share Entry, which keeps at most one
 * component of a type per node and creates a missing one. Find walks down by name from a node's
 * children, while Path walks up to the root.
 */
#include "tools/scenekit/SceneNode.h"

namespace scenekit {

SceneNode& SceneNode::Add(std::string childName) { return children_.emplace_back(std::move(childName), this); }

ComponentData& SceneNode::Entry(const std::string& type) {
  for (auto& c : components_)
    if (c.type == type) return c;
  // Adding a type can move the vector's elements, so field references obtained earlier must not be
  // used afterwards.
  return components_.emplace_back(ComponentData{type});
}

nlohmann::json& SceneNode::Component(const std::string& type) { return Entry(type).fields; }

void SceneNode::Disable(const std::string& type) { Entry(type).enabled = false; }

const SceneNode* SceneNode::Find(const std::string& path) const {
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child.name != head) continue;
    // The first child with the name decides; a later namesake is not tried, even if the rest of
    // the path fails here.
    return slash == std::string::npos ? &child : child.Find(path.substr(slash + 1));
  }
  return nullptr;
}

std::string SceneNode::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

nlohmann::json ToJson(const Vec3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
nlohmann::json ToJson(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

}  // namespace scenekit
