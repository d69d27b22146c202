/*
 * Creates a named object, places it and gives it a collider, so a test gets a solid in one call.
 * DynamicBox goes through StaticBox and then adds the Rigidbody; like DynamicSphere it returns the
 * body, whose gameObject() leads back to the object. The pointers are raw and nothing here
 * destroys the objects.
 */
#pragma once
// Small builders of physics scenes for the tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

inline engine::GameObject* StaticBox(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
  auto* object = engine::GameObject::Create(name);
  object->transform().SetPosition(position);
  // size takes full edge lengths: Ground's height of 1 centred at y = -0.5 spans -1 to 0.
  object->AddComponent<engine::BoxCollider>()->size = size;
  return object;
}

// A flat 200 m × 200 m slab whose top face is at y = 0.
inline engine::GameObject* Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

inline engine::Rigidbody* DynamicBox(const std::string& name, const engine::Vec3& position,
                                     const engine::Vec3& size = engine::Vec3(1.f), float mass = 1.f) {
  auto* object = StaticBox(name, position, size);
  auto* body = object->AddComponent<engine::Rigidbody>();
  // Passed on unchecked, so a test can hand over 0 or NaN on purpose.
  body->mass = mass;
  return body;
}

inline engine::Rigidbody* DynamicSphere(const std::string& name, const engine::Vec3& position, float radius = 0.5f,
                                        float mass = 1.f) {
  auto* object = engine::GameObject::Create(name);
  object->transform().SetPosition(position);
  object->AddComponent<engine::SphereCollider>()->radius = radius;
  auto* body = object->AddComponent<engine::Rigidbody>();
  body->mass = mass;
  return body;
}

}  // namespace physics_test
