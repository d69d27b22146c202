#pragma once
// Tyre grip as a function of slip: two Hermite segments scaled by stiffness.
//
//   value(s), s = |slip|:
//     0 ≤ s ≤ extremumSlip:             Hermite from (0, 0) to (extremumSlip, extremumValue),
//                                        slope at the start = 2·extremumValue/extremumSlip,
//                                        slope 0 at the extremum;
//     extremumSlip < s < asymptoteSlip: Hermite from the extremum to (asymptoteSlip,
//                                        asymptoteValue), slope 0 at both ends;
//     s ≥ asymptoteSlip:                asymptoteValue (flat).
//   result = value(s) · stiffness
//
// The result is a friction coefficient: the tyre force is result × wheel load.
#include "engine/core/Fields.h"

namespace engine {

struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.f;

  float Evaluate(float slip) const;
  // The largest value of the curve (times stiffness).
  float Peak() const;
  void Fields(FieldVisitor& v);
};

}  // namespace engine
