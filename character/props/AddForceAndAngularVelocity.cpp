/*
 * At start, optionally overwrites the configured push and spin with random ones, then applies both
 * to its rigid body.
 */
#include "character/props/AddForceAndAngularVelocity.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {

engine::Vec3 Around(float range) {
  using engine::Random;
  // Each axis is drawn separately, so range 1 fills a cube and the vector can be about 1.73 long.
  return {Random::Range(-range, range), Random::Range(-range, range), Random::Range(-range, range)};
}

}  // namespace

void AddForceAndAngularVelocity::Start() {
  if (GenerateRandomForce) Force = Around(RandomForceRange);
  if (GenerateRandomAngularVelocity) AngularVelocity = Around(RandomAngularVelocityRange);
  engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
  if (body == nullptr) return;
  body->AddRelativeForce(Force);
  body->SetAngularVelocity(AngularVelocity);
}

}  // namespace game
