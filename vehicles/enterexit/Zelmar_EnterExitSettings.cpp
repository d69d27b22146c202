/*
 * The first call of Instance loads the settings and keeps them in a system of the current runtime,
 * so later calls in that runtime return the same object. A failed load stores a default-built
 * object in the same slot, so the warning comes once and the load is not tried again.
 */
#include "vehicles/enterexit/Zelmar_EnterExitSettings.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {

namespace {
// Keeps the loaded asset with the runtime, so a later runtime loads it again.
class SharedEnterExitSettings final : public engine::System {
 public:
  std::shared_ptr<Zelmar_EnterExitSettings> settings;
};
}  // namespace

const Zelmar_EnterExitSettings& Zelmar_EnterExitSettings::Instance() {
  SharedEnterExitSettings& shared = engine::Runtime::Current().GetSystem<SharedEnterExitSettings>();
  if (!shared.settings) {
    shared.settings = engine::Resources::Load<Zelmar_EnterExitSettings>(kResourcePath);
    if (!shared.settings) {
      engine::Log::Warning(engine::Str("Enter/exit settings \"", kResourcePath, "\" not found; using the defaults"));
      shared.settings = std::make_shared<Zelmar_EnterExitSettings>();
    }
  }
  return *shared.settings;
}

}  // namespace game
