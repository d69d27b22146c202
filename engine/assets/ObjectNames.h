#pragma once
// The root objects of one data file under the names the file gives them. References
// written in the file are paths of names from these roots ("Car/Body/Wheel FL").
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class GameObject;

class ObjectNames {
 public:
  explicit ObjectNames(std::string file) : file_(std::move(file)) {}
  // How messages name the file.
  const std::string& File() const { return file_; }
  void AddRoot(std::string name, GameObject* root);

  // Null with `error` when no object, or more than one, answers to the path.
  GameObject* Resolve(std::string_view path, std::string& error) const;
  // The object at `path` below `from` ("" is `from` itself).
  static GameObject* Below(GameObject& from, std::string_view path, std::string& error);
  // The path Resolve would take to `object`; empty when it is outside this file's roots.
  std::string PathOf(const GameObject& object) const;

 private:
  std::string file_;
  // Null for a name more than one root carries.
  std::unordered_map<std::string, GameObject*> roots_;
};

}  // namespace engine
