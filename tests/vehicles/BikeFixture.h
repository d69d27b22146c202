/*
 * Stages the character, a canvas and two bikes, and links the boarding zone of both bikes to that
 * character and canvas. Build has to return true before a test uses the helpers, because they
 * dereference what it sets. GetOn and GetOff press the bike's own buttons and run 0.2 s, and
 * Riding then reads the result from the canvas, the bike and the character together.
 */
#pragma once
// A motorbike and a bicycle parked beside the on-foot character, ridden by the keys.
#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/physics/Rigidbody.h"
#include "tests/vehicles/ParkedVehicleFixture.h"
#include "vehicles/bike/BikeControl.h"
#include "vehicles/boarding/EnterExitMotorbike.h"
#include "vehicles/boarding/EnterMotobikeButton.h"

class BikeFixture : public ParkedVehicleFixture {
 protected:
  // The ground, the character, the canvas and both bikes; false when a template is missing.
  bool Build() {
    const std::vector<engine::GameObject*> bikes = Stage(16000, {"Vehicles/Motorbike", "Vehicles/Bicycle"});
    if (bikes.empty()) return false;
    abilities = player->GetComponent<game::PlayerAbillitys>();
    if (abilities != nullptr) abilities->ZelmarManager = canvas;
    motorbike = Park(*bikes[0], {2, 0.7f, 0});
    bicycle = Park(*bikes[1], {-2, 0.7f, 0});
    runtime().RunSeconds(0.5f, kFrame);
    return motorbike != nullptr && bicycle != nullptr;
  }

  // Null when the prototype lacks a boarding zone or a BikeControl, which Build reports as false.
  // A missing enter button is tolerated here and comes up later in GetOn.
  game::BikeControl* Park(const engine::GameObject& prototype, engine::Vec3 at) {
    engine::GameObject* bike = engine::Instantiate(prototype, at, engine::math::Identity());
    auto* zone = bike->GetComponent<game::EnterExitMotorbike>();
    if (zone == nullptr) return nullptr;
    zone->Player = &player->gameObject();
    zone->Zelmar = canvas;
    if (auto* enter = zone->MotorbikeEnterButton ? zone->MotorbikeEnterButton->GetComponent<game::EnterMotobikeButton>() : nullptr)
      enter->_bikeAnimation = player->GetComponent<game::BikeAnimation>();
    return bike->GetComponent<game::BikeControl>();
  }

  static game::EnterMotobikeButton* Button(game::BikeControl& bike, bool enter) {
    auto* zone = bike.GetComponent<game::EnterExitMotorbike>();
    engine::GameObject* button = enter ? zone->MotorbikeEnterButton.Get() : zone->MotorbikeExitButton.Get();
    return button ? button->GetComponent<game::EnterMotobikeButton>() : nullptr;
  }
  // Gets on as the player does: the enter button of the bike.
  void GetOn(game::BikeControl& bike) {
    game::EnterMotobikeButton* enter = Button(bike, true);
    ASSERT_NE(enter, nullptr);
    // The button needs to know which bike's zone it serves before it is pressed.
    enter->Controller = bike.GetComponent<game::EnterExitMotorbike>();
    enter->Press();
    Run(0.2f);
  }
  void GetOff(game::BikeControl& bike) {
    game::EnterMotobikeButton* exit = Button(bike, false);
    ASSERT_NE(exit, nullptr);
    exit->Press();
    Run(0.2f);
  }
  // All four must hold, so a half-finished boarding, such as a seated character whose walking
  // controller is still on, does not count.
  bool Riding(const game::BikeControl& bike) const {
    return canvas->EnteredMotobike && bike.Enabled() && player->transform().IsChildOf(bike.transform()) &&
           !player->Enabled();
  }

  // The cosine of the tilt from vertical: 1 is upright, and 0.99 is about 8 degrees over.
  static float Upright(const game::BikeControl& bike) { return bike.transform().Up().y; }

  game::PlayerAbillitys* abilities = nullptr;
  game::BikeControl* motorbike = nullptr;
  game::BikeControl* bicycle = nullptr;
};
