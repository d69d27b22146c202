#pragma once
// The in-car dashboard of a car model: rev and speed needles turned from their rest pose
// about dialAxis, the indicator lamps blinking with the car's indicator timer, a clock
// and an odometer. Needles and clock move only while the car can be driven; in the
// garage the clock and odometer are hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_DashboardObjects final : public engine::Component {
  ENGINE_COMPONENT(Dravik_DashboardObjects)

 public:
  enum class RotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };

  engine::Ref<engine::GameObject> RPMMeterDial, speedOMeterDial;
  float RPMMeterDialMultiplier = 1.f;     // needle degrees per rpm
  float speedOMeterDialMultiplier = 1.f;  // needle degrees per km/h
  RotateAround rotateAround = RotateAround::ZAxis;  // the axis the model's needles were drawn about
  engine::Vec3 dialAxis{0, 0, 1};                   // the needles' axis, in their own frame
  engine::Ref<engine::GameObject> IndicatorLeft, IndicatorRight;
  engine::Ref<engine::TextMesh> Clock, PassedKilometer;
  int odometerValue = 0;  // km

  void Fields(engine::FieldVisitor& v) override;

  // "HH:MM" of the device's local time.
  static std::string ClockText();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Ref<Dravik_CarControllerV3> car_;
  engine::Quat rpmDialRest_{1, 0, 0, 0}, speedDialRest_{1, 0, 0, 0};
};

}  // namespace game
