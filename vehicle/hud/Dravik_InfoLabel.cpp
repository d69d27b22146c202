/*
 * Runs a message timer: ShowInfo sets it to zero, and Update adds frame time and hides the text
 * once it reaches one second.
 */
#include "vehicle/hud/Dravik_InfoLabel.h"

#include "engine/core/Find.h"
#include "engine/core/Time.h"

namespace game {

Dravik_InfoLabel* Dravik_InfoLabel::Instance() { return engine::FindObjectOfType<Dravik_InfoLabel>(); }

void Dravik_InfoLabel::Start() { label_ = GetComponent<engine::Text>(); }

void Dravik_InfoLabel::ShowInfo(const std::string& info) {
  // ShowInfo may run before Start has fetched the label.
  if (!label_) label_ = GetComponent<engine::Text>();
  if (label_) label_->SetText(info);
  shownTime = 0;
}

void Dravik_InfoLabel::Update() {
  if (label_) label_->SetEnabled(shownTime < 1);
  shownTime += engine::Time::DeltaTime();
}

}  // namespace game
