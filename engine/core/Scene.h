#pragma once
// A set of game objects. Only objects of a live scene receive callbacks; templates sit in
// a scene that is never live.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Object;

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
  // The objects tagged `tag`, in the order of Objects(), whatever their state; null when
  // none is. "Untagged" is not indexed (nearly every object has it): null as well.
  const std::vector<GameObject*>* Tagged(std::string_view tag) const;

 private:
  friend class Runtime;
  friend class GameObject;
  friend struct ObjectLifecycle;
  // Moves `root` and every object below it from their scene into this one.
  void AdoptTree(GameObject& root);
  // Makes the scene live and runs the activation callbacks of its objects.
  void GoLive();
  // Notes an object of the scene destroyed, or one of whose components was.
  void Released(GameObject& object);
  // Drops the destroyed objects and components noted since the last call, whose memory
  // goes with them.
  void ReleaseDestroyed();
  void Append(std::shared_ptr<GameObject> object);
  void IndexTag(GameObject& object);
  void UnindexTag(GameObject& object);
  static bool PlacedBefore(const GameObject* a, const GameObject* b);

  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };

  std::string name_;
  bool live_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  // Each object's place in objects_ rises with this, so the tag lists keep that order.
  uint64_t nextPlace_ = 0;
  std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> tagged_;
  std::vector<std::weak_ptr<Object>> released_;
};

}  // namespace engine
