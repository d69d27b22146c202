#pragma once
// The shape shared by the garage's on/off switches: a plain preference that is 0 while
// the system runs (a missing entry reads 0) and 1 while it is off, and two buttons whose
// images show which holds, the chosen one green.
#include <string_view>

#include "engine/ui/Image.h"

namespace game {

class PlainSwitch {
 public:
  static constexpr int kOn = 0;
  static constexpr int kOff = 1;

  static void Set(std::string_view key, int value);
  static bool IsOn(std::string_view key);
  static void Refresh(std::string_view key, const engine::Ref<engine::Image>& on, const engine::Ref<engine::Image>& off);
};

}  // namespace game
