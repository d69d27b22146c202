#include "character/hud/TpsCameraViewSetting.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void TpsCameraViewSetting::Start() {
  engine::Camera* camera = GetComponent<engine::Camera>();
  // A distance missing from the save (reads 0) or not beyond the near clip would show
  // nothing; the camera keeps its own then.
  const float far = DATA::GetFloat(SavedKeys::kCameraFar);
  if (camera != nullptr && std::isfinite(far) && far > camera->nearClipPlane) camera->farClipPlane = far;
}

}  // namespace game
