#pragma once
// Whether the city's traffic runs: the settings menu's traffic choice ("TrafficState", 0 off)
// and the garage's traffic switch (plain "ActiveTraffic", 0 on) must both say on. The two
// components that turn the spawner on or off both ask here, so the result does not hang on
// which of them starts last.
namespace game {

struct TrafficSwitch {
  static bool On();
};

}  // namespace game
