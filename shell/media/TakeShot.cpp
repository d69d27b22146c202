/*
 * Hands the driving screen's overlay and buttons to PictureCapture when "Take" arrives.
 */
#include "shell/media/TakeShot.h"

#include "shell/media/PictureCapture.h"

namespace game {

void TakeShot::Awake() {
  OnMessage("Take", [this] { Take(); });
}

void TakeShot::Take() {
  StartCoroutine(PictureCapture::Take({{BrandShot}, {LookDashboard, BackBtn, TakeShotIcon}}, Matn));
}

}  // namespace game
