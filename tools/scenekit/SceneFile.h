#pragma once
// A scene or a template as the generators build it, and the resource assets (materials)
// its renderers use.
#include <deque>
#include <filesystem>
#include <map>
#include <string>

#include "tools/scenekit/SceneNode.h"

namespace scenekit {

struct MaterialData {
  std::string shader = "Standard";
  Color color;
  Color emission{0, 0, 0, 1};
  float glossiness = 0.2f;
  std::string texture;  // texture asset name, empty for none
  float tiling = 1;
};

class SceneFile {
 public:
  explicit SceneFile(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  SceneNode& Add(std::string rootName) { return roots_.emplace_back(std::move(rootName)); }
  const std::deque<SceneNode>& Roots() const { return roots_; }
  std::deque<SceneNode>& Roots() { return roots_; }

 private:
  std::string name_;
  std::deque<SceneNode> roots_;
};

// Materials by asset name ("Materials/Map/Asphalt", the file resources/Materials/Map/Asphalt.json); the generators write each one once.
using MaterialSet = std::map<std::string, MaterialData>;

}  // namespace scenekit
