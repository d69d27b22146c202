/*
 * Loads the list of exchangeable wheels on first request and hands out the same instance
 * afterwards, through a system owned by the current runtime.
 */
#include "vehicle/settings/Dravik_ChangableWheels.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {
namespace {

// The run's one instance, kept by the runtime so a later runtime loads it again.
class SharedChangableWheels final : public engine::System {
 public:
  Dravik_ChangableWheels* Get() {
    // The attempt is marked before loading, so a missing resource is tried and logged once. Later
    // calls return null without touching the resource again, and callers must expect that.
    if (!instance_ && !attempted_) {
      attempted_ = true;
      engine::Resources::RegisterType<Dravik_ChangableWheels>();
      instance_ = engine::Resources::Load<Dravik_ChangableWheels>(Dravik_ChangableWheels::kResourcePath);
      if (!instance_) {
        engine::Log::Error(engine::Str("Changeable wheels \"", Dravik_ChangableWheels::kResourcePath,
                                       "\" could not be loaded; no wheels to change to"));
      }
    }
    return instance_.get();
  }

 private:
  std::shared_ptr<Dravik_ChangableWheels> instance_;
  bool attempted_ = false;
};

}  // namespace

Dravik_ChangableWheels* Dravik_ChangableWheels::Instance() {
  return engine::Runtime::Current().GetSystem<SharedChangableWheels>().Get();
}

}  // namespace game
