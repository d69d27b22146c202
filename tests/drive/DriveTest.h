#pragma once
// The vehicle fixture with the driving HUD and the camera rig made from their templates,
// a 1920 × 1080 screen, and pointers pressed and released through the input system as the
// window does.
#include <string>

#include "engine/assets/Templates.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Instantiate.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/ComponentTypes.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/camera/Dravik_Camera.h"
#include "vehicle/hud/Dravik_MobileButtons.h"

class DriveTest : public VehicleTest {
 protected:
  DriveTest() {
    game::RegisterComponentTypes();
    // The HUD's horn and siren buttons name their clips.
    engine::AudioAssets::Register();
    engine::Screen::SetResolution(1920, 1080, false);
    runtime().GetSystem<engine::UiSystem>();
  }

  // The driving HUD from its template, with the saved options set beforehand.
  game::Dravik_MobileButtons* Hud() {
    engine::GameObject* prototype = engine::Templates::Load("Dravik/DravikCanvas");
    if (prototype == nullptr) return nullptr;
    return engine::Instantiate(*prototype)->GetComponent<game::Dravik_MobileButtons>();
  }
  game::Dravik_Camera* Rig() {
    engine::GameObject* prototype = engine::Templates::Load("Dravik/DravikMainCamera");
    if (prototype == nullptr) return nullptr;
    return engine::Instantiate(*prototype)->GetComponent<game::Dravik_Camera>();
  }

  static engine::GameObject* Named(const std::string& path) {
    engine::GameObject* root = engine::GameObject::Find("DravikCanvas(Clone)");
    if (root == nullptr) return nullptr;
    engine::Transform* found = root->transform().Find(path);
    return found ? &found->gameObject() : nullptr;
  }
  static engine::Vec2 Centre(const std::string& path) {
    const auto corners = Named(path)->GetComponent<engine::RectTransform>()->WorldCorners();
    return engine::Vec2((corners[0] + corners[2]) * 0.5f);
  }

  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  void Down(std::int64_t finger, engine::Vec2 at) {
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchDown, finger, at));
  }
  void Move(std::int64_t finger, engine::Vec2 to) {
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchMove, finger, to));
  }
  void Up(std::int64_t finger, engine::Vec2 at) {
    input().Push(engine::InputEvent::Touch(engine::InputEventType::TouchUp, finger, at));
  }
  // A finger held on a HUD control; Release lets it go.
  void Hold(std::int64_t finger, const std::string& path) { Down(finger, Centre(path)); }
  void Release(std::int64_t finger, const std::string& path) { Up(finger, Centre(path)); }
};
