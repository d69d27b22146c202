#pragma once
// The generated humanoid as the on-foot pieces see it, on a floor of boxes: a capsule body
// on its root next to the Animator and its Ragdoll.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

namespace character_test {

struct Character {
  engine::GameObject* root = nullptr;
  engine::Animator* animator = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::Transform& Bone(engine::HumanBodyBones b) const { return *animator->GetBoneTransform(b); }
};

// Characters/Humanoid<index> at `at`, facing `yaw` degrees, with a capsule body that keeps upright.
Character SpawnCharacter(const engine::Vec3& at, float yaw = 0, int index = 0);
// A static box of `size` whose top centre is `top`, turned by `euler` degrees.
engine::GameObject* Floor(const engine::Vec3& top, const engine::Vec3& size, const engine::Vec3& euler = engine::Vec3(0.f));
// The height of the ground (anything but the character) straight below `point`.
float GroundBelow(const engine::Vec3& point, const engine::GameObject& character);

}  // namespace character_test
