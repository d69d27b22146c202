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

void Scene::Adopt(std::shared_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::Release(GameObject* object) {
  const auto it = std::find_if(objects_.begin(), objects_.end(),
                               [object](const std::shared_ptr<GameObject>& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  auto out = *it;
  objects_.erase(it);
  return out;
}

void Scene::GoLive() {
  live_ = true;
  for (GameObject* root : RootObjects()) root->RefreshActivation();
}

}  // namespace engine
