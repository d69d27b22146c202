#pragma once
// The run's one Dravik_Settings: loaded from its resource on first use and kept by the
// runtime, so a later runtime loads it again. A failed load is tried and reported once per
// run. Before each level loads, the settings learn whether that level shows particle
// effects: always in the garage, elsewhere as the player chose; when the settings menu
// saves or re-applies a driving choice, the settings take the saved skid-mark, controller
// and gearbox choices.
#include <memory>
#include <string>

#include "engine/core/System.h"
#include "vehicle/settings/Dravik_Settings.h"

namespace engine {
class Runtime;
}

namespace game {

class SharedVehicleSettings final : public engine::System {
 public:
  // The runtime's instance, following that runtime's level loads.
  static SharedVehicleSettings& Of(engine::Runtime& runtime);

  Dravik_Settings* Get();
  // None makes the next Get() load the resource again.
  void Set(std::shared_ptr<Dravik_Settings> settings);

 private:
  void LevelLoading(const std::string& level);
  void ApplyDrivingChoices();

  std::shared_ptr<Dravik_Settings> instance_;
  bool attempted_ = false;
};

}  // namespace game
