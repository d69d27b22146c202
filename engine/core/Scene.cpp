#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

namespace engine {

Scene::~Scene() {
  // Break parent links so that no transform points at a freed sibling while the objects go.
  for (auto& o : objects_) {
    o->transform_.parent_ = nullptr;
    o->transform_.children_.clear();
    o->scene_ = nullptr;
  }
}

std::vector<GameObject*> Scene::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (o->transform().Parent() == nullptr && !o->IsDestroyed()) roots.push_back(o.get());
  }
  return roots;
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::shared_ptr<GameObject>(new GameObject(std::move(name), this));
  GameObject* raw = object.get();
  objects_.push_back(std::move(object));
  ObjectLifecycle::SuspendActivation();
  if (parent != nullptr) raw->transform().SetParent(&parent->transform(), false);
  ObjectLifecycle::ResumeActivation();
  raw->RefreshActivation();
  return raw;
}

void Scene::AdoptTree(GameObject& root) {
  if (root.scene_ != nullptr && root.scene_ != this) {
    auto& from = root.scene_->objects_;
    const auto it = std::find_if(from.begin(), from.end(), [&root](const auto& o) { return o.get() == &root; });
    if (it != from.end()) {
      objects_.push_back(*it);
      from.erase(it);
    }
  }
  root.scene_ = this;
  for (Transform* child : root.transform().Children()) AdoptTree(child->gameObject());
}

void Scene::GoLive() {
  live_ = true;
  for (GameObject* root : RootObjects()) root->RefreshActivation();
}

}  // namespace engine
