#pragma once
// The maps' flying vehicles, boarded as a player boards them: the character stood beside
// the craft and its zone's enter button touched.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/ui/RectTransform.h"
#include "tests/character/OnFootTest.h"

class MapFlightTest : public OnFootTest {
 protected:
  void Tap(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Of(object)->WorldCorners();
    const engine::Vec2 centre((corners[0] + corners[2]) * 0.5f);
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, 1, centre));
    Run(kFrame);
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, 1, centre));
    Run(kFrame);
  }
  // Stands the character beside `craft` and taps the enter button its zone then shows.
  void Board(engine::GameObject& craft, float side, engine::GameObject& enter) {
    player->transform().SetPosition(craft.transform().Position() - craft.transform().Right() * side);
    Run(0.5f);
    ASSERT_TRUE(enter.ActiveInHierarchy()) << craft.Name();
    Tap(enter);
    Run(0.5f);
  }
  static engine::GameObject* Craft(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, path.find('/')));
    if (root == nullptr || path.find('/') == std::string::npos) return root;
    engine::Transform* t = root->transform().Find(path.substr(path.find('/') + 1));
    return t ? &t->gameObject() : nullptr;
  }
  void AnswerHint() {
    engine::GameObject* ui = engine::GameObject::Find("ActivitiesUI");
    engine::Transform* ok = ui ? ui->transform().Find("HintPanel/OkButton") : nullptr;
    if (ok != nullptr && ok->gameObject().ActiveInHierarchy()) Tap(ok->gameObject());
  }
};
