#include "tools/cargen/CarSeat.h"

#include "tools/scenekit/Components.h"

namespace cargen {

void AddSeat(const CarModel& s, scenekit::SceneNode& root) {
  auto& seat = *const_cast<scenekit::SceneNode*>(root.Find("Chassis/Look/Driver"));
  // Local to the seat, which sits on the body's top: the hips sink into the cushion so the
  // head clears the roof, the hands hold the wheel ahead, the feet reach the pedals down in
  // the footwell.
  scenekit::SceneNode& spine = seat.Add("Spine").At({0, -0.2f, 0});
  scenekit::SceneNode& rightHand = seat.Add("RightHand").At({0.17f, 0.3f, 0.42f}).Rotated({0, 0, -80});
  scenekit::SceneNode& leftHand = seat.Add("LeftHand").At({-0.17f, 0.3f, 0.42f}).Rotated({0, 0, 80});
  scenekit::SceneNode& rightFoot = seat.Add("RightFoot").At({0.11f, -0.6f, 0.62f});
  scenekit::SceneNode& leftFoot = seat.Add("LeftFoot").At({-0.11f, -0.6f, 0.62f});
  // Beside the driver's door on the left, clear of the body, level with the seat.
  const float halfWidth = (s.width - 0.1f) * 0.5f;
  scenekit::SceneNode& out = root.Add("Get Out Pos").At({-(halfWidth + 0.55f), 0.05f, s.length * s.cabinOffset - 0.1f});
  root.Component("Zelmar_EnterExitVehicle") = {
      {"getOutPosition", scenekit::ObjectRef(out)}, {"SPINE", scenekit::ObjectRef(spine)},
      {"RH", scenekit::ObjectRef(rightHand)},        {"LH", scenekit::ObjectRef(leftHand)},
      {"RF", scenekit::ObjectRef(rightFoot)},        {"LF", scenekit::ObjectRef(leftFoot)}};
}

}  // namespace cargen
