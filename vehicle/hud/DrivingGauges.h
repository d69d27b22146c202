#pragma once
// The driving HUD's instruments for the player's car: speedometer and rev counter, each a
// needle over a dial with its reading in figures, and the gear indicator (R, N, 1..6).
// A needle stands at restAngle at zero and turns clockwise through sweepAngle up to the
// dial's full scale, where it stops.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class Dravik_CarControllerV3;

class DrivingGauges final : public engine::Component {
  ENGINE_COMPONENT(DrivingGauges)

 public:
  engine::Ref<engine::RectTransform> speedNeedle, rpmNeedle;
  engine::Ref<engine::Text> speedText, rpmText, gearText;
  float fullScaleSpeed = 240.f;  // km/h at the end of the speed dial
  float fullScaleRPM = 8000.f;   // rpm at the end of the rev dial
  float restAngle = 120.f;       // degrees, needle at zero (counter-clockwise from up)
  float sweepAngle = 240.f;      // degrees from zero to full scale

  void Fields(engine::FieldVisitor& v) override;

  // The needle's angle (degrees, counter-clockwise from up) for `value` on a dial of `fullScale`.
  float NeedleAngle(float value, float fullScale) const;
  // "R" reversing, "N" in neutral, else the gear number from 1.
  static std::string GearLabel(const Dravik_CarControllerV3& car);

 protected:
  void Update() override;
};

}  // namespace game
