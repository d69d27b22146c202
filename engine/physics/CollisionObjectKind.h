#pragma once
// What a Bullet collision object made by the physics world stands for (its user index):
// a collider's own object (static colliders, triggers) or a body's compound.
namespace engine {

enum CollisionObjectKind { kColliderObject = 1, kBodyObject = 2 };

}  // namespace engine
