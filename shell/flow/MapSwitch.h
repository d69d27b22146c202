#pragma once
// Leaving a map for another scene, as the pause menu and the maps without one do it:
// the load starts first, then the map's "Destroy" and "Player" objects are switched off
// and the menu music plays again. A load refused at the start touches nothing; one that
// fails later switches those objects back on and mutes the music again, so the map goes
// on as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "shell/flow/LoadingScript.h"

namespace game {

class MapSwitch {
 public:
  static constexpr const char* kDestroyTag = "Destroy";
  static constexpr const char* kPlayerTag = "Player";

  // Takes the active objects tagged "Destroy" and "Player" as they are now.
  void CollectObjects();
  // True when the load of `sceneName` started. `owner` is the component leaving; it
  // holds the subscription to the loader's failure.
  bool Leave(engine::Component& owner, LoadingScript* loader, const std::string& sceneName);

  const std::vector<engine::Ref<engine::GameObject>>& destroyObjects() const { return destroyObjects_; }
  const std::vector<engine::Ref<engine::GameObject>>& playerObjects() const { return playerObjects_; }

 private:
  void Restore();

  std::vector<engine::Ref<engine::GameObject>> destroyObjects_;
  std::vector<engine::Ref<engine::GameObject>> playerObjects_;
  std::vector<engine::Ref<engine::GameObject>> switchedOff_;
  engine::Ref<LoadingScript> loader_;
  std::string sceneName_;
  uint64_t failureSubscription_ = 0;
};

}  // namespace game
