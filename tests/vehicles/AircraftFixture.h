#pragma once
// The aircraft at the Airport, boarded by the on-foot character through its zone and flown
// by the stick as a pilot flies it.
#include <cmath>

#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"
#include "tests/character/OnFootTest.h"
#include "vehicles/aircraft/PilotController.h"
#include "vehicles/boarding/EnterExitPilot.h"
#include "vehicles/boarding/EnterPilotButton.h"

inline constexpr float kRunwayZ = 80, kRunwayHalfWidth = 22.5f, kRunwayEnd = 1200;

class AircraftFixture : public OnFootTest {
 protected:
  // The Airport on foot, the character walked up to the aircraft and boarded by its button.
  bool Board() {
    if (!Enter("Airport")) return false;
    zone = engine::FindObjectOfType<game::EnterExitPilot>();
    if (zone == nullptr) return false;
    pilot = zone->GetComponent<game::PilotController>();
    body = zone->GetComponent<engine::Rigidbody>();
    canvas = zone->Zelmar.Get();
    if (pilot == nullptr || body == nullptr || !zone->GetOutPos || !zone->PilotEnterButton) return false;
    ground = zone->transform().Position().y;
    Teleport(zone->GetOutPos->transform().Position() + engine::Vec3(0, 0.1f, 0));
    Run(1);
    if (!zone->PilotEnterButton->ActiveSelf()) return false;
    zone->PilotEnterButton->GetComponent<game::EnterPilotButton>()->Press();
    Run(0.5f);
    return zone->Flown();
  }
  // The stick as the touch joystick moves it.
  void Stick(float roll, float pitch) {
    input().Push(engine::InputEvent::VirtualAxis("PilotRoll", roll));
    input().Push(engine::InputEvent::VirtualAxis("PilotPitch", pitch));
  }
  float Pitch() const {  // degrees, nose up positive
    const engine::Vec3 f = zone->transform().Forward();
    return std::asin(engine::math::Clamp(f.y, -1.f, 1.f)) * 180.f / 3.14159265f;
  }
  float Bank() const {  // degrees, right wing down positive
    const engine::Vec3 r = zone->transform().Right();
    return -std::asin(engine::math::Clamp(r.y, -1.f, 1.f)) * 180.f / 3.14159265f;
  }
  float Heading() const {  // degrees clockwise from above, 90 along the runway eastward
    const engine::Vec3 f = zone->transform().Forward();
    return std::atan2(f.x, f.z) * 180.f / 3.14159265f;
  }
  float Track() const {  // degrees, as Heading, of the velocity
    const engine::Vec3 v = body->Velocity();
    return std::atan2(v.x, v.z) * 180.f / 3.14159265f;
  }
  float Height() const { return zone->transform().Position().y - ground; }
  float Speed() const { return engine::math::Magnitude(body->Velocity()); }
  // Holds a pitch and the runway's line by the stick for `seconds`, as a pilot does. The
  // roll stick turns the nose (yaw follows it) and is let go, for the wings to level,
  // whenever the nose points where it should; only the thrust along the nose turns the
  // track, so the nose leads it back to the centre line.
  template <class F>
  bool Fly(float seconds, float pitch, F done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      const float offset = zone->transform().Position().z - kRunwayZ;  // north, to the left
      const float wantTrack = 90 + engine::math::Clamp(offset * 0.3f, -10.f, 10.f);
      const float wantHeading = wantTrack + engine::math::Clamp((wantTrack - Track()) * 2, -20.f, 20.f);
      const float turn = wantHeading - Heading();
      Stick(std::abs(turn) < 0.5f ? 0.f : engine::math::Clamp(turn * 0.05f, -0.6f, 0.6f),
            engine::math::Clamp((Pitch() - pitch) * 0.15f, -1.f, 1.f));
      runtime().RunFrames(1, kFrame);
    }
    return done();
  }

  game::EnterExitPilot* zone = nullptr;
  game::PilotController* pilot = nullptr;
  engine::Rigidbody* body = nullptr;
  game::Zelmar_EnterExitCharacterUICanvas* canvas = nullptr;
  float ground = 0;
};
