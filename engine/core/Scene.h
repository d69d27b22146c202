#pragma once
// A set of game objects. Only objects of a live scene receive callbacks; templates sit in
// a scene that is never live.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  bool IsLive() const { return live_; }
  std::vector<GameObject*> RootObjects() const;
  // Every object, roots and descendants, in creation order.
  const std::vector<std::shared_ptr<GameObject>>& Objects() const { return objects_; }
  // A new object, as a root or under `parent`.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);

 private:
  friend class Runtime;
  friend class GameObject;
  friend struct ObjectLifecycle;
  // Moves `root` and every object below it from their scene into this one.
  void AdoptTree(GameObject& root);
  // Makes the scene live and runs the activation callbacks of its objects.
  void GoLive();

  std::string name_;
  bool live_;
  std::vector<std::shared_ptr<GameObject>> objects_;
};

}  // namespace engine
