/*
 * Trigger enter and exit events toggle the move flag of a CarAI that Start looks up once on the
 * parent object.
 */
#include "world/police/SensorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace game {

void SensorManager::Start() {
  // With no parent the reference stays empty and both trigger handlers do nothing.
  if (engine::Transform* parent = transform().Parent()) CarAIRef_.Reset(parent->gameObject().GetComponent<CarAI>());
}

void SensorManager::OnTriggerEnter(engine::Collider& other) {
  if (CarAIRef_ && other.gameObject().CompareTag(tagName)) CarAIRef_->move = false;
}

void SensorManager::OnTriggerExit(engine::Collider& other) {
  if (CarAIRef_ && other.gameObject().CompareTag(tagName)) CarAIRef_->move = true;
}

}  // namespace game
