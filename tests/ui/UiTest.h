#pragma once
// A headless runtime with a screen-space canvas, helpers to build elements, and
// the engine's UI driver to press, drag and release pointers through the input
// system as the window does.
#include <array>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/support/EngineTest.h"

class UiTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  UiTest() {
    engine::Screen::SetResolution(800, 600, false);
    canvasObject = engine::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<engine::Canvas>();
  }

  // A child element with a rectangle; `image` adds a raycast-target image.
  engine::GameObject* Element(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                              engine::Vec2 size, bool image = true, engine::Vec2 anchor = engine::Vec2(0.f),
                              engine::Vec2 pivot = engine::Vec2(0.f)) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetParent(&(parent ? parent : canvasObject)->transform(), false);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    if (image) object->AddComponent<engine::Image>();
    return object;
  }

  static engine::Vec2 Centre(engine::GameObject* object) { return engine::UiTestDriver::ScreenCentre(*object); }
  static engine::Rect ScreenRect(engine::GameObject* object) {
    const auto corners = object->GetComponent<engine::RectTransform>()->WorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
  }

  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  engine::UiSystem& ui() { return runtime().GetSystem<engine::UiSystem>(); }
  void Frame(int count = 1) { driver.Frame(count); }

  void Down(std::int64_t finger, engine::Vec2 at) { driver.Down(finger, at); }
  void Move(std::int64_t finger, engine::Vec2 to) { driver.Move(finger, to); }
  void Up(std::int64_t finger, engine::Vec2 at) { driver.Up(finger, at); }
  // A tap on the named object's centre with a finger; the object must be what the tap reaches.
  void Tap(const std::string& name, std::int64_t finger = 0) { EXPECT_TRUE(driver.Tap(name, finger)) << name; }
  // A left click with the mouse, which the UI sees as pointer -1.
  void Click(engine::Vec2 at) {
    driver.MouseDown(at);
    driver.MouseUp(at);
  }

  engine::UiTestDriver driver{runtime(), kFrame};
  engine::GameObject* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};
