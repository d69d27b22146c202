/*
 * Start records each leaf's closed position and derives its open one; Update then checks the
 * player's distance to this object and moves both leaves toward one pair of targets or the other.
 * The leaves must therefore stand closed when Start runs.
 */
#include "world/props/SciFiDoor.h"

#include "character/controller/ThirdPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

// Easing only approaches its target, so a tolerance ends the closing; 1e-10 m² is a distance of
// 0.01 mm.
constexpr float kShut = 1e-10f;  // m², squared distance counted as closed

void Slide(engine::GameObject* leaf, const engine::Vec3& target, float t) {
  if (leaf) leaf->transform().SetPosition(engine::math::Lerp(leaf->transform().Position(), target, t));
}

float SquaredDistance(const engine::GameObject* leaf, const engine::Vec3& to) {
  // A missing leaf counts as closed, so it can't keep the closing branch running.
  if (leaf == nullptr) return 0;
  const engine::Vec3 d = leaf->transform().Position() - to;
  return glm::dot(d, d);
}

}  // namespace

void SciFiDoor::Start() {
  player_ = engine::FindObjectOfType<ThirdPersonController>();
  if (LeftDoor) {
    leftClosed_ = LeftDoor->transform().Position();
    leftOpen_ = leftClosed_ - LeftDoor->transform().Right() * DoorMovementLenght;
  }
  if (RightDoor) {
    rightClosed_ = RightDoor->transform().Position();
    rightOpen_ = rightClosed_ + RightDoor->transform().Right() * DoorMovementLenght;
  }
}

void SciFiDoor::Update() {
  // Clamped so a long frame can't overshoot: at speed 8, a 0.02 s frame covers 0.16 of the
  // remaining way, while 0.2 s gives 1.6, cut to 1.
  const float t = engine::math::Clamp01(DoorSpeed * engine::Time::DeltaTime());
  const ThirdPersonController* player = player_.Get();
  const bool near = player && engine::math::Distance(player->transform().Position(), transform().Position()) <
                                  PlayerDistanceToOpen;
  if (near) {
    Slide(LeftDoor.Get(), leftOpen_, t);
    Slide(RightDoor.Get(), rightOpen_, t);
  } else if (SquaredDistance(LeftDoor.Get(), leftClosed_) >= kShut || SquaredDistance(RightDoor.Get(), rightClosed_) >= kShut) {
    Slide(LeftDoor.Get(), leftClosed_, t);
    Slide(RightDoor.Get(), rightClosed_, t);
  }
}

}  // namespace game
