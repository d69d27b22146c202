#pragma once
// The shape shared by the garage's on/off switches: a plain preference that is 0 while
// the system runs (a missing entry reads 0) and 1 while it is off, and two buttons whose
// images show which holds, the chosen one green. Each switch names its preference.
//
// Scene data: ON, OFF the images of the two buttons.
// Messages (for the buttons bound in data): "ON_CLICK", "OFF_CLICK".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class PlainSwitch : public engine::Component {
 public:
  static constexpr int kOn = 0;
  static constexpr int kOff = 1;

  engine::Ref<engine::Image> ON;
  engine::Ref<engine::Image> OFF;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, ON);
    FIELD(v, OFF);
  }

  void ON_CLICK();
  void OFF_CLICK();

 protected:
  explicit PlainSwitch(std::string_view key) : key_(key) {}
  void Awake() override;
  void Start() override;

 private:
  void Set(int value);
  void Refresh();

  std::string_view key_;
};

}  // namespace game
