#pragma once
// What the city's people and cars announce when the player kills or wrecks one of them, for
// the police chase to hear: one `killed` per death or wreck. One per runtime.
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {

class CityKills final : public engine::System {
 public:
  engine::Event<> killed;

  static void Report() { engine::Runtime::Current().GetSystem<CityKills>().killed.Invoke(); }
};

}  // namespace game
