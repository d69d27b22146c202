/*
 * Looks up the panel and its text once at start, then fills and empties them as colliders with the
 * player's tag enter and leave. If no panel was found, both handlers do nothing.
 */
#include "character/hud/UIMenssengerTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void UIMenssengerTrigger::Start() {
  if (engine::GameObject* panel = engine::GameObject::Find(MessageFieldName)) {
    panel_ = panel;
    text_ = panel->GetComponentInChildren<engine::Text>(true);
  }
  // A kinematic body isn't moved by gravity or contacts, so the zone stays where it was placed.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

void UIMenssengerTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
  if (engine::Text* text = text_.Get()) text->SetText(TextToShow);
}

void UIMenssengerTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag(PlayerTag)) return;
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(false);
  if (engine::Text* text = text_.Get()) text->SetText("");
}

}  // namespace game
