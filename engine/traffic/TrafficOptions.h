#pragma once
// How a run of the game treats its maps' traffic, set by the app's developer options before
// the first map: the debug view drawn over every map that has a traffic network, and cars
// and people the package's own spawner keeps around where each map begins.
#include "engine/core/System.h"

namespace engine {

class TrafficOptions final : public System {
 public:
  bool debugView = false;
  int developerCars = 0;     // 0: no developer traffic
  int developerPeople = 0;
  float developerRange = 250.f;  // m
};

}  // namespace engine
