#pragma once

namespace game {

// The garage camera's pose: the overview, the orbit round the car, the driver's seat,
// the on-foot character.
enum class CameraState { Garage = 0, AroundCar = 1, Interior = 2, PlayerCustom = 3 };

}  // namespace game
