/*
 * Builds the stage for character tests: a humanoid from its template with a capsule body, box
 * floors to stand on, and a ray that finds the ground while ignoring the character's own
 * colliders.
 */
#include "tests/character/CharacterRig.h"

#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

namespace character_test {

using namespace engine;

Character SpawnCharacter(const Vec3& at, float yaw, int index) {
  Character c;
  GameObject* prototype = Templates::Load("Characters/Humanoid" + std::to_string(index));
  // Without the template all three pointers stay null, so callers check root before using Bone.
  if (prototype == nullptr) return c;
  c.root = Instantiate(*prototype, at, math::Euler(0, yaw, 0));
  c.root->SetTag("Player");
  c.animator = c.root->GetComponent<Animator>();
  c.body = c.root->AddComponent<Rigidbody>();
  c.body->mass = 70;
  c.body->constraints = FreezeRotation;
  auto* capsule = c.root->AddComponent<CapsuleCollider>();
  // Half the height, which puts the capsule's bottom at the root's origin.
  capsule->center = {0, 0.9f, 0};
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  return c;
}

GameObject* Floor(const Vec3& top, const Vec3& size, const Vec3& euler) {
  auto* floor = GameObject::Create("Floor");
  const Quat turn = math::Euler(euler);
  // The half height is turned too, so `top` stays on the surface of a sloped floor.
  floor->transform().SetPositionAndRotation(top - turn * Vec3(0, size.y * 0.5f, 0), turn);
  floor->AddComponent<BoxCollider>()->size = size;
  return floor;
}

float GroundBelow(const Vec3& point, const GameObject& character) {
  // Starts 1 m above the point and so reaches 4 m below it.
  for (const RaycastHit& hit : Physics::RaycastAll(point + Vec3(0, 1, 0), {0, -1, 0}, 5, Physics::kAllLayers,
                                                   Physics::Triggers::Ignore))
    if (!hit.collider->transform().IsChildOf(character.transform())) return hit.point.y;
  return -1000;
}

}  // namespace character_test
