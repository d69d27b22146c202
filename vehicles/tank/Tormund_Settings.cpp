/*
 * Keeps one settings object per runtime and hands it out by reference. Instance() and
 * SetInstance() both go through SharedTankSettings, fetched from the current runtime on each call,
 * so the static methods hold no state of their own. The object is loaded on the first Get() that
 * finds none stored.
 */
#include "vehicles/tank/Tormund_Settings.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {
namespace {

// The run's one instance, kept by the runtime so a later runtime loads it again.
class SharedTankSettings final : public engine::System {
 public:
  Tormund_Settings& Get() {
    if (!instance_) {
      engine::Resources::RegisterType<Tormund_Settings>();
      instance_ = engine::Resources::Load<Tormund_Settings>(Tormund_Settings::kResourcePath);
      if (!instance_) {
        engine::Log::Error(engine::Str("Tank settings \"", Tormund_Settings::kResourcePath,
                                       "\" could not be loaded; the defaults serve"));
        // Storing the defaults makes the pointer non-null, so a missing resource is neither looked
        // up nor reported again by later calls.
        instance_ = std::make_shared<Tormund_Settings>();
      }
    }
    return *instance_;
  }
  // A reference handed out by Get() earlier stays valid only while something else still owns the
  // old object.
  void Set(std::shared_ptr<Tormund_Settings> settings) { instance_ = std::move(settings); }

 private:
  std::shared_ptr<Tormund_Settings> instance_;
};

}  // namespace

void Tormund_Settings::Fields(engine::FieldVisitor& v) {
  FIELD(v, overrideFixedTimeStep);
  FIELD(v, fixedTimeStep);
  FIELD(v, maxAngularVelocity);
  FIELD(v, controllerType);
  FIELD(v, gasInput);
  FIELD(v, steerInput);
  FIELD(v, mainGunXInput);
  FIELD(v, mainGunYInput);
  FIELD(v, handbrakeKB);
  FIELD(v, startEngineKB);
  FIELD(v, headlightsKB);
  FIELD(v, changeCameraKB);
  FIELD(v, fireKB);
  FIELD(v, changeAmmunation);
  FIELD(v, runEngineOnCreation);
  FIELD(v, autoReset);
  FIELD(v, uiType);
  FIELD(v, mobileControllerType);
  FIELD(v, UIButtonSensitivity);
  FIELD(v, UIButtonGravity);
  FIELD(v, gyroSensitivity);
  FIELD(v, useLightsAsVertexLights);
}

Tormund_Settings& Tormund_Settings::Instance() {
  return engine::Runtime::Current().GetSystem<SharedTankSettings>().Get();
}

void Tormund_Settings::SetInstance(std::shared_ptr<Tormund_Settings> settings) {
  engine::Runtime::Current().GetSystem<SharedTankSettings>().Set(std::move(settings));
}

}  // namespace game
