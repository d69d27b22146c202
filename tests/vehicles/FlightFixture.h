/*
 * Puts both crafts on one stage and gives the tests a single way to get in and out of either.
 * Build comes first: it places the crafts, finds their controllers and boarding zones and links
 * the zones to the character and canvas that the base fixture made. Board then works through those
 * zones, while the tests fly the craft by its controller.
 */
#pragma once
// The helicopter and the jetpack parked beside the on-foot character, flown by the keys.
#include "tests/vehicles/ParkedVehicleFixture.h"
#include "vehicles/boarding/EnterChoperButton.h"
#include "vehicles/boarding/EnterExitChoper.h"
#include "vehicles/boarding/EnterExitJectpack.h"
#include "vehicles/boarding/EnterJetpackButton.h"
#include "vehicles/flight/HelicopterController.h"
#include "vehicles/flight/JetpackController.h"

class FlightFixture : public ParkedVehicleFixture {
 protected:
  // The ground, the character, the canvas and both crafts; false when a template is missing.
  bool Build() {
    // The templates come back in the order asked for, which the indices below rely on.
    const std::vector<engine::GameObject*> crafts = Stage(4000, {"Vehicles/Helicopter", "Vehicles/Jetpack"});
    if (crafts.empty()) return false;
    engine::GameObject* h = engine::Instantiate(*crafts[0], engine::Vec3(8, 0.65f, 0), engine::math::Identity());
    engine::GameObject* j = engine::Instantiate(*crafts[1], engine::Vec3(-4, 0.05f, 0), engine::math::Identity());
    heli = h->GetComponent<game::HelicopterController>();
    jetpack = j->GetComponent<game::JetpackController>();
    heliZone = h->GetComponent<game::EnterExitChoper>();
    jetpackZone = j->GetComponent<game::EnterExitJectpack>();
    if (heli == nullptr || jetpack == nullptr || heliZone == nullptr || jetpackZone == nullptr) return false;
    heliZone->Player = &player->gameObject();
    heliZone->Zelmar = canvas;
    jetpackZone->Player = &player->gameObject();
    jetpackZone->Zelmar = canvas;
    // Half a second lets the crafts settle, so a height read after Build is a resting height.
    runtime().RunSeconds(0.5f, kFrame);
    return true;
  }

  // Presses the button's component directly, so the character need not stand near. A failed ASSERT
  // leaves only this function and the caller runs on, so tests check the craft's state afterwards.
  // Any craft other than `heli` is taken to be the jetpack.
  void Board(game::FlightController& craft, bool enter) {
    if (&craft == heli) {
      engine::GameObject* button = enter ? heliZone->ChoperEnterButton.Get() : heliZone->ChoperExitButton.Get();
      ASSERT_NE(button, nullptr);
      button->GetComponent<game::EnterChoperButton>()->Press();
    } else {
      engine::GameObject* button = enter ? jetpackZone->JetpackEnterButton.Get() : jetpackZone->JetpackExitButton.Get();
      ASSERT_NE(button, nullptr);
      button->GetComponent<game::EnterJetpackButton>()->Press();
    }
    Run(0.2f);
  }

  float Height(const game::FlightController& craft) const { return craft.transform().Position().y; }
  float Yaw(const game::FlightController& craft) const { return craft.transform().EulerAngles().y; }

  // Null until Build has found them on the placed copies.
  game::HelicopterController* heli = nullptr;
  game::JetpackController* jetpack = nullptr;
  game::EnterExitChoper* heliZone = nullptr;
  game::EnterExitJectpack* jetpackZone = nullptr;
};
