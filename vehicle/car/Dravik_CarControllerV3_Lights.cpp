// Head lights and their projectors.
#include "engine/core/Runtime.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/lights/HeadLightProjection.h"

namespace game {

namespace {

constexpr float kNightReach = 80.f;  // m the projectors reach further at night in the city

}  // namespace

void Dravik_CarControllerV3::OnOrOffHeadLight() {
  lowBeamHeadLightsOn = !lowBeamHeadLightsOn;
  HeadLightProjector(lowBeamHeadLightsOn, 20.f, 2.f);
}

void Dravik_CarControllerV3::HeadLightProjector(bool on, float farClip, float aspect) {
  const std::string& scene = engine::Runtime::Current().Scenes().ActiveSceneName();
  if (scene == "City_v2" && DATA::GetBool(SavedKeys::kIsNight)) farClip += kNightReach;
  // The projectors belong to the car's looks, which live above the vehicle package.
  gameObject().SendMessage(HeadLightProjection::kMessage, HeadLightProjection{on, farClip, aspect});
}

}  // namespace game
