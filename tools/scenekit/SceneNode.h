#pragma once
// An object tree the generators build before it is written as a data file: each node has
// a name, tag, layer, active flag, local transform, components with their field values
// (named as the components' Fields() name them) and children.
#include <deque>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/scenekit/Geometry.h"

namespace scenekit {

struct ComponentData {
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
  bool enabled = true;
};

class SceneNode {
 public:
  explicit SceneNode(std::string name, SceneNode* parent = nullptr) : name(std::move(name)), parent_(parent) {}
  SceneNode(const SceneNode&) = delete;
  SceneNode& operator=(const SceneNode&) = delete;

  std::string name;
  std::string templateName;  // non-empty: this object is a copy of that template
  // With a template: {"path", "type", "fields"} entries setting fields inside the copy;
  // references in them name objects of the scene.
  nlohmann::json overrides = nlohmann::json::array();
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vec3 position;
  Vec3 euler;  // degrees, applied Z, then X, then Y
  Vec3 scale{1, 1, 1};

  SceneNode& Add(std::string childName);
  // The component's field object, created on first use.
  nlohmann::json& Component(const std::string& type);
  // Leaves the component (created if missing) switched off until something enables it.
  void Disable(const std::string& type);

  SceneNode* Parent() const { return parent_; }
  const std::deque<SceneNode>& Children() const { return children_; }
  const std::vector<ComponentData>& Components() const { return components_; }
  // The descendant at "Child/Grandchild", or null.
  const SceneNode* Find(const std::string& path) const;
  SceneNode* Find(const std::string& path) {
    return const_cast<SceneNode*>(static_cast<const SceneNode&>(*this).Find(path));
  }
  // "Root/Child/Grandchild" from the top of the tree.
  std::string Path() const;

  SceneNode& At(const Vec3& p) {
    position = p;
    return *this;
  }
  SceneNode& Rotated(const Vec3& e) {
    euler = e;
    return *this;
  }
  SceneNode& Scaled(const Vec3& s) {
    scale = s;
    return *this;
  }
  SceneNode& Tagged(std::string t) {
    tag = std::move(t);
    return *this;
  }
  SceneNode& OnLayer(int l) {
    layer = l;
    return *this;
  }
  SceneNode& Inactive() {
    active = false;
    return *this;
  }

 private:
  SceneNode* parent_;
  ComponentData& Entry(const std::string& type);

  std::deque<SceneNode> children_;  // a deque keeps references to children valid as more are added
  std::vector<ComponentData> components_;
};

nlohmann::json ToJson(const Vec3& v);
nlohmann::json ToJson(const Color& c);

}  // namespace scenekit
