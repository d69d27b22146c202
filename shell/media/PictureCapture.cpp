/*
 * Takes a picture in one coroutine spread over frames, because the changed interface must be drawn
 * before the pixels are read.
 */
#include "shell/media/PictureCapture.h"

#include <ctime>

#include "engine/platform/DeviceBridge.h"
#include "engine/render/Screenshot.h"
#include "shell/ui/ToastMessage.h"

namespace game {
namespace {

// Empty references are skipped, so callers may list scene fields that were left unset.
void Show(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
  for (const auto& object : objects) {
    if (object) object->SetActive(shown);
  }
}

}  // namespace

std::string PictureCapture::Title() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // At 14:05:07 the title is "Velorath_7".
  localtime_r(&now, &local);
  return kTitlePrefix + std::to_string(local.tm_sec);
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// with it the caller's temporaries.
engine::Routine PictureCapture::Take(Ui ui, std::string savedText) {
  Show(ui.shown, true);
  Show(ui.hidden, false);
  co_await engine::EndOfFrame();
  const std::shared_ptr<engine::Texture> frame = engine::Screenshot::ReadFrame();
  co_await engine::NextFrame();
  const std::vector<uint8_t> png = engine::Screenshot::EncodePng(*frame);
  const auto saved = engine::DeviceBridge::Active().SavePictureToGallery(png, Title());
  // The UI comes back on every path, so a failed save never leaves the player without it.
  Show(ui.shown, false);
  Show(ui.hidden, true);
  ToastMessage::Show(saved ? savedText : kNotSaved, true);
}

}  // namespace game
