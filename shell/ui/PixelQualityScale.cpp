/*
 * Sets the screen to a recorded base size divided by a quality factor. Start reads the base from
 * the preferences, or records the current screen size when there is none, and then keeps, applies
 * and logs the result.
 */
#include "shell/ui/PixelQualityScale.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/Screen.h"
#include "shell/save/SavedKeys.h"

namespace game {

void PixelQualityScale::Start() {
  engine::PreferenceStore& store = engine::Runtime::Current().GetSystem<engine::PreferenceSystem>().Store();
  int width = 0;
  int height = 0;
  // Both sides must be present; if either is missing, both are recorded anew, so the pair always
  // comes from one screen size.
  if (store.HasKey(PlainKeys::kScreenResolutionWidth) && store.HasKey(PlainKeys::kScreenResolutionHeight)) {
    width = store.GetInt(PlainKeys::kScreenResolutionWidth);
    height = store.GetInt(PlainKeys::kScreenResolutionHeight);
  } else {
    width = engine::Screen::Width();
    height = engine::Screen::Height();
    store.SetInt(PlainKeys::kScreenResolutionWidth, width);
    store.SetInt(PlainKeys::kScreenResolutionHeight, height);
  }
  // A divisor below 1 would enlarge the screen beyond what was recorded (or divide by 0).
  const float divisor = std::max(ResolutionQuality, 1.f);
  // The cast drops the fraction: 1366 x 768 with a divisor of 1.5 becomes 910 x 512.
  lastWidth_ = static_cast<int>(static_cast<float>(width) / divisor);
  lastHeight_ = static_cast<int>(static_cast<float>(height) / divisor);
  // The current full-screen mode is passed back, so only the size is asked to change.
  engine::Screen::SetResolution(lastWidth_, lastHeight_, engine::Screen::FullScreen());
  engine::Log::Info(engine::Str("Resolution: Width: ", lastWidth_, "Height: ", lastHeight_));
}

}  // namespace game
