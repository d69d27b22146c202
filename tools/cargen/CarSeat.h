#pragma once
// What makes a car one the on-foot character can get into: the grips its seated pose holds
// (spine on the seat, hands on the wheel, feet on the pedals) under the driver's seat
// ("Chassis/Look/Driver"), the point beside the driver's door where it gets out
// ("Get Out Pos"), and the car's enter/exit component pointing at them.
#include "tools/cargen/CarModels.h"
#include "tools/scenekit/SceneNode.h"

namespace cargen {

void AddSeat(const CarModel& model, scenekit::SceneNode& root);

}  // namespace cargen
