/*
 * Works out a lamp's colour from the time passed in, keeping no state: PhaseTime wraps it into one
 * cycle and the other methods compare that with the green and amber times.
 */
#include "engine/traffic/TrafficLightCycle.h"

#include <cmath>

namespace engine {

float TrafficLightCycle::PhaseTime(int junction, int phase, double time) const {
  const double length = Length();
  if (length <= 0) return 0;
  // With a 40 s cycle, phase 1 of junction 0 at 5 s gives −15, which floor wraps to 25: red.
  const double shifted = time + offsetPerJunction * junction - (phase == 1 ? length * 0.5 : 0.0);
  return static_cast<float>(shifted - std::floor(shifted / length) * length);
}

LightColor TrafficLightCycle::ColorOf(int junction, int phase, double time) const {
  const float t = PhaseTime(junction, phase, time);
  if (t < green) return LightColor::Green;
  if (t < green + amber) return LightColor::Amber;
  return LightColor::Red;
}

float TrafficLightCycle::GreenLeft(int junction, int phase, double time) const {
  const float t = PhaseTime(junction, phase, time);
  return t < green ? green - t : 0.f;
}

}  // namespace engine
