#pragma once
// The weapon wheel: held open with T, it slows time and shows one entry per weapon around
// the screen's centre (entry 0, at the top, is the bare fist; then clockwise weapon n - 1 at
// entry n, dimmed while locked). Moving the mouse points at an entry; letting T go takes
// it, and so does a number key while the wheel is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class ThirdPersonController;

class WeaponWheel final : public engine::Component {
  ENGINE_COMPONENT(WeaponWheel)

 public:
  static constexpr float kPointerDeadZone = 20;  // pixels of mouse travel before an entry is chosen

  engine::Ref<ThirdPersonController> Character;  // found when unset
  engine::Ref<engine::GameObject> Panel;
  std::vector<engine::Ref<engine::Image>> Entries;
  engine::Color LockedColor{0.2f, 0.2f, 0.2f, 0.5f};
  engine::Color UnlockedColor{0.1f, 0.12f, 0.16f, 0.75f};
  engine::Color PointedColor{0.9f, 0.6f, 0.1f, 0.9f};

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Character);
    FIELD(v, Panel);
    FIELD(v, Entries);
    FIELD(v, LockedColor);
    FIELD(v, UnlockedColor);
    FIELD(v, PointedColor);
  }

  bool IsOpen() const { return open_; }
  // The entry the pointer rests on, or -1.
  int Pointed() const { return pointed_; }
  void Open();
  void Choose(int entry);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Paint();

  bool open_ = false;
  int pointed_ = -1;
  engine::Vec2 pointer_{0.f};  // pixels of mouse travel since opening
};

}  // namespace game
