/*
 * Remembers a map's tagged objects, switches them off once a load has been accepted, and undoes
 * that if the load fails later. CollectObjects must run before Leave, or there is nothing to
 * switch off.
 */
#include "shell/flow/MapSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {

std::vector<engine::Ref<engine::GameObject>> Tagged(const char* tag) {
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) objects.emplace_back(object);
  return objects;
}

}  // namespace

void MapSwitch::CollectObjects() {
  destroyObjects_ = Tagged(kDestroyTag);
  playerObjects_ = Tagged(kPlayerTag);
}

bool MapSwitch::Leave(engine::Component& owner, LoadingScript* loader, const std::string& sceneName) {
  if (loader == nullptr) {
    engine::Log::Error(engine::Str("'", sceneName, "' cannot be loaded: there is no loader in this run"));
    return false;
  }
  if (!loader->LoadLevel(sceneName)) return false;
  // Drops the subscription of an earlier Leave, so that one failure does not call Restore twice.
  if (loader_) loader_->loadFailed.Unsubscribe(failureSubscription_);
  loader_ = loader;
  sceneName_ = sceneName;
  failureSubscription_ = loader->loadFailed.Subscribe(&owner, [this](const std::string& failed) {
    if (failed == sceneName_) Restore();
  });
  switchedOff_.clear();
  for (const auto* list : {&destroyObjects_, &playerObjects_}) {
    for (const auto& object : *list) {
      // Objects already off are not recorded, so Restore cannot switch on something the map itself
      // had hidden.
      if (!object || !object->ActiveSelf()) continue;
      object->SetActive(false);
      switchedOff_.push_back(object);
    }
  }
  if (loader->Audio) loader->Audio->mute = false;
  return true;
}

void MapSwitch::Restore() {
  if (loader_) {
    // The subscription serves one departure; the next Leave makes its own.
    loader_->loadFailed.Unsubscribe(failureSubscription_);
    if (loader_->Audio) loader_->Audio->mute = true;
  }
  for (const auto& object : switchedOff_) {
    if (object) object->SetActive(true);
  }
  switchedOff_.clear();
}

}  // namespace game
