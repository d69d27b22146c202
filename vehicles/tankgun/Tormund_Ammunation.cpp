/*
 * Loads the ammunition list on the first Instance call and hands out the same asset on later ones.
 */
#include "vehicles/tankgun/Tormund_Ammunation.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace game {

namespace {
// Keeps the loaded asset with the runtime, so a later runtime loads it again.
class SharedAmmunation final : public engine::System {
 public:
  // Null until the first Instance call in this runtime.
  std::shared_ptr<Tormund_Ammunation> asset;
};
}  // namespace

void TankAmmunation::Fields(engine::FieldVisitor& v) {
  FIELD(v, projectile);
  FIELD(v, reloadTime);
  FIELD(v, velocity);
  FIELD(v, recoilForce);
  FIELD(v, explosionTemplate);
  FIELD(v, explosionForce);
  FIELD(v, explosionRadius);
  FIELD(v, lifeTimeOfTheProjectile);
  FIELD(v, fireSoundClip);
  FIELD(v, groundSmoke);
  FIELD(v, fireSmoke);
}

const Tormund_Ammunation& Tormund_Ammunation::Instance() {
  SharedAmmunation& shared = engine::Runtime::Current().GetSystem<SharedAmmunation>();
  if (!shared.asset) {
    shared.asset = engine::Resources::Load<Tormund_Ammunation>(kResourcePath);
    if (!shared.asset) {
      engine::Log::Error(engine::Str("Tank ammunition \"", kResourcePath, "\" not found; the gun cannot fire"));
      // The empty list is stored like a loaded one, so Instance has an object to return by
      // reference, and later calls neither try the load again nor repeat the error.
      shared.asset = std::make_shared<Tormund_Ammunation>();
    }
  }
  return *shared.asset;
}

}  // namespace game
