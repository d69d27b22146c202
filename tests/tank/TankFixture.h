#pragma once
// The game's tank parked on a wide flat ground, its controller switched on as boarding
// does, driven by the keys the way a player drives it.
#include <cmath>

#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/ParkedVehicleFixture.h"
#include "vehicles/tank/Tormund_TankController.h"
#include "vehicles/tank/Tormund_WheelCollider.h"

class TankFixture : public ParkedVehicleFixture {
 protected:
  engine::GameObject* Box(const char* name, engine::Vec3 centre, engine::Vec3 size) {
    auto* box = engine::GameObject::Create(name);
    box->transform().SetPosition(centre);
    box->AddComponent<engine::BoxCollider>()->size = size;
    return box;
  }

  // The ground and the tank at `at`, facing +z, settled on its springs with its engine
  // running; none when the template is missing.
  game::Tormund_TankController* Park(engine::Vec3 at = {0, 0.05f, 0}, bool drive = true) {
    Ground(4000);
    engine::GameObject* prototype = engine::Templates::Load("Vehicles/Tank");
    if (prototype == nullptr) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*prototype, at, engine::math::Identity());
    tank = copy->GetComponent<game::Tormund_TankController>();
    if (tank == nullptr) return nullptr;
    tank->SetEnabled(drive);
    Run(2.5f);
    return tank;
  }

  engine::Vec3 Position() const { return tank->transform().Position(); }
  // Degrees the hull has turned to the right of +z.
  float Heading() const {
    const engine::Vec3 f = tank->transform().Forward();
    return std::atan2(f.x, f.z) * engine::math::kRad2Deg;
  }

  game::Tormund_TankController* tank = nullptr;
};
