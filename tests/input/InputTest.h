#pragma once
// A headless runtime with its input system, and a component that records what game code
// sees through the Input facade in its Update of each frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/EngineTest.h"

class InputProbe final : public engine::Component {
  ENGINE_COMPONENT(InputProbe)

 public:
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
};

class InputTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  InputTest() { runtime().GetSystem<engine::InputSystem>(); }

  engine::InputSystem& input() { return runtime().GetSystem<engine::InputSystem>(); }
  void Push(engine::InputEvent event) { input().Push(std::move(event)); }
  void Frame(int count = 1) { runtime().RunFrames(count, kFrame); }
  void Seconds(float seconds) { runtime().RunSeconds(seconds, kFrame); }

  // Calls `read` in the Update of every following frame.
  void ReadEachFrame(std::function<void()> read) {
    engine::GameObject::Create("Probe")->AddComponent<InputProbe>()->onUpdate = std::move(read);
  }
};
