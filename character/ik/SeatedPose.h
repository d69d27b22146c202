#pragma once
// The seated rider's pose, shared by every seat that holds the whole body (a car's seat, the
// parachute's harness): the hips on the seat's body point, hands and feet on their grips.
// A missing point leaves that part as animated.
namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

struct SeatedPosePoints {
  const engine::GameObject* body = nullptr;
  const engine::GameObject* leftHand = nullptr;
  const engine::GameObject* rightHand = nullptr;
  const engine::GameObject* rightFoot = nullptr;
  const engine::GameObject* leftFoot = nullptr;
};

void HoldSeatedPose(engine::Animator& animator, const SeatedPosePoints& points);

}  // namespace game
