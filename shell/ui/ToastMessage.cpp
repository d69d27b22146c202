/*
 * Passes the text to the active device bridge, with isLong choosing between two toast lengths.
 */
#include "shell/ui/ToastMessage.h"

#include "engine/platform/DeviceBridge.h"

namespace game {

void ToastMessage::Show(std::string_view text, bool isLong) {
  engine::DeviceBridge::Active().ShowToast(text, isLong ? engine::ToastLength::Long : engine::ToastLength::Short);
}

}  // namespace game
