#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Cubic Hermite on the unit interval between values p0 and p1 with slopes m0, m1 already
// multiplied by the interval length.
float Hermite(float t, float p0, float m0, float p1, float m1) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 + (t3 - t2) * m1;
}
}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  if (!std::isfinite(s)) return asymptoteValue * stiffness;
  float value;
  if (extremumSlip > 0 && s <= extremumSlip) {
    // The start slope of twice the secant keeps the rise steep but free of overshoot.
    value = Hermite(s / extremumSlip, 0, 2 * extremumValue, extremumValue, 0);
  } else if (s < asymptoteSlip) {
    const float span = asymptoteSlip - extremumSlip;
    value = Hermite((s - extremumSlip) / span, extremumValue, 0, asymptoteValue, 0);
  } else {
    value = asymptoteValue;
  }
  return value * stiffness;
}

float WheelFrictionCurve::Peak() const { return std::max(extremumValue, asymptoteValue) * stiffness; }

void WheelFrictionCurve::Fields(FieldVisitor& v) {
  FIELD(v, extremumSlip);
  FIELD(v, extremumValue);
  FIELD(v, asymptoteSlip);
  FIELD(v, asymptoteValue);
  FIELD(v, stiffness);
}

}  // namespace engine
