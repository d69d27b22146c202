#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Component.h"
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

namespace {
constexpr std::string_view kUntagged = "Untagged";
}  // namespace

bool Scene::PlacedBefore(const GameObject* a, const GameObject* b) { return a->placeInScene_ < b->placeInScene_; }

void Scene::Append(std::shared_ptr<GameObject> object) {
  object->placeInScene_ = nextPlace_++;
  IndexTag(*object);
  objects_.push_back(std::move(object));
}

void Scene::IndexTag(GameObject& object) {
  if (object.tag_ == kUntagged) return;
  auto& list = tagged_[object.tag_];
  list.insert(std::upper_bound(list.begin(), list.end(), &object, PlacedBefore), &object);
}

void Scene::UnindexTag(GameObject& object) {
  if (object.tag_ == kUntagged) return;
  const auto it = tagged_.find(object.tag_);
  if (it == tagged_.end()) return;
  auto& list = it->second;
  const auto at = std::lower_bound(list.begin(), list.end(), &object, PlacedBefore);
  if (at != list.end() && *at == &object) list.erase(at);
  if (list.empty()) tagged_.erase(it);
}

const std::vector<GameObject*>* Scene::Tagged(std::string_view tag) const {
  const auto it = tagged_.find(tag);
  return it == tagged_.end() ? nullptr : &it->second;
}

void Scene::Released(GameObject& object) { released_.push_back(object.weak_from_this()); }

void Scene::ReleaseDestroyed() {
  // Only what was noted is looked at, so a purge costs as little in a big scene as in a
  // small one.
  std::vector<std::shared_ptr<Object>> noted;
  noted.reserve(released_.size());
  for (const auto& weak : released_)
    if (auto object = weak.lock()) noted.push_back(std::move(object));
  released_.clear();
  std::vector<GameObject*> dead;
  for (const auto& object : noted) {
    auto* o = static_cast<GameObject*>(object.get());
    std::erase_if(o->components_, [](const std::shared_ptr<Component>& c) { return c->IsDestroyed(); });
    if (!o->IsDestroyed()) continue;
    if (o->scene_ == this) {
      dead.push_back(o);
    } else if (o->scene_ != nullptr) {
      o->scene_->Released(*o);  // moved to another scene since
    }
  }
  if (dead.empty()) return;
  std::sort(dead.begin(), dead.end(), PlacedBefore);
  dead.erase(std::unique(dead.begin(), dead.end()), dead.end());
  for (GameObject* o : dead) UnindexTag(*o);
  // The list keeps creation order, so nothing before the first of the dead goes; what is
  // destroyed soon after it is made (shots, effects) lies near the end.
  const auto first = std::lower_bound(
      objects_.begin(), objects_.end(), dead.front(),
      [](const std::shared_ptr<GameObject>& o, const GameObject* d) { return PlacedBefore(o.get(), d); });
  // Both lists are in creation order: the dead are met one after another, without a look
  // at the live objects in between.
  auto next = dead.begin();
  objects_.erase(std::remove_if(first, objects_.end(),
                                [&](const std::shared_ptr<GameObject>& o) {
                                  if (next == dead.end() || o.get() != *next) return false;
                                  ++next;
                                  return true;
                                }),
                 objects_.end());
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::shared_ptr<GameObject>(new GameObject(std::move(name), this));
  GameObject* raw = object.get();
  Append(std::move(object));
  if (parent != nullptr) {
    const ActivationPause pause;
    raw->transform().SetParent(&parent->transform(), false);
  }
  raw->RefreshActivation();
  return raw;
}

void Scene::AdoptTree(GameObject& root) {
  if (root.scene_ != nullptr && root.scene_ != this) {
    auto& from = root.scene_->objects_;
    const auto it = std::find_if(from.begin(), from.end(), [&root](const auto& o) { return o.get() == &root; });
    if (it != from.end()) {
      auto object = *it;
      root.scene_->UnindexTag(root);
      from.erase(it);
      Append(std::move(object));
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
