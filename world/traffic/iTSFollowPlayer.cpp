/*
 * Sets the spawner on its own object on or off at start, then moves that object on every update.
 */
#include "world/traffic/iTSFollowPlayer.h"

#include "engine/core/Transform.h"
#include "engine/traffic/TrafficSpawner.h"
#include "world/traffic/TrafficSwitch.h"

namespace game {

void iTSFollowPlayer::Start() {
  if (auto* spawner = gameObject().GetComponent<engine::TrafficSpawner>()) spawner->SetEnabled(TrafficSwitch::On());
}

void iTSFollowPlayer::Update() {
  const engine::GameObject* player = Player.Get();
  if (player == nullptr) return;
  const engine::Vec3 p = player->transform().Position();
  // A player at (10, 4, -7) puts it at (10, 0, -7).
  transform().SetPosition({p.x, 0.f, p.z});
}

}  // namespace game
