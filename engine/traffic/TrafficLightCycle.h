#pragma once
// The lamps of a junction with lights: its two phases (0: traffic along z, 1: traffic
// along x) take turns through green, amber and a short all-red while the junction clears.
// Each junction starts its cycle at its own offset so that the city's lights do not all
// change together.
#include "engine/core/Fields.h"

namespace engine {

enum class LightColor { Green, Amber, Red };

struct TrafficLightCycle {
  float green = 15.f;   // s
  float amber = 3.f;    // s
  float allRed = 2.f;   // s
  float offsetPerJunction = 7.f;  // s

  void Fields(FieldVisitor& v) {
    FIELD(v, green);
    FIELD(v, amber);
    FIELD(v, allRed);
    FIELD(v, offsetPerJunction);
  }

  float Length() const { return 2 * (green + amber + allRed); }
  // The colour phase `phase` shows at junction `junction`, `time` s into the game.
  LightColor ColorOf(int junction, int phase, double time) const;
  // Seconds of green left for `phase` (0 when it is not green).
  float GreenLeft(int junction, int phase, double time) const;

 private:
  // Seconds into this phase's own half of the cycle.
  float PhaseTime(int junction, int phase, double time) const;
};

}  // namespace engine
