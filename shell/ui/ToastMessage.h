#pragma once
// A short message for the player, shown by the device: the system's toast on a phone, the
// game's own drawn toast on the desktop.
#include <string_view>

namespace game {

class ToastMessage {
 public:
  static void Show(std::string_view text, bool isLong);
};

}  // namespace game
