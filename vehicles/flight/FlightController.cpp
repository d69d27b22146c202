/*
 * KeyPressed turns the held controls into engineForce_ and hMove_, and FixedUpdate turns those
 * into lift, push, yaw and tilt. The collision handlers feed a contact list through Touch; while
 * it is not empty the craft is on the ground and the move and turn keys have no effect. Forces and
 * torques are multiplied by the body's mass, so the tuning figures need no change for a heavier
 * craft. Derived classes supply the step sizes and the pitch cap, and may react to changes of
 * engine force and ground contact.
 */
#include "vehicles/flight/FlightController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

using engine::Vec2;
using engine::Vec3;
namespace math = engine::math;

void FlightController::FlightFields(engine::FieldVisitor& v) {
  FIELD(v, HelicopterSound);
  FIELD(v, ControlPanel);
  FIELD(v, HelicopterModel);
  FIELD(v, TurnForce);
  FIELD(v, ForwardForce);
  FIELD(v, ForwardTiltForce);
  FIELD(v, TurnTiltForce);
  FIELD(v, EffectiveHeight);
  FIELD(v, turnTiltForcePercent);
  FIELD(v, turnForcePercent);
}

float FlightController::LiftFactor(float height, float effectiveHeight) {
  // Keeps a zero height out of the division; written as a negation, the test turns away NaN as
  // well.
  if (!(effectiveHeight > 0)) return 0;
  // With an effective height of 100, a height of 25 gives 0.75, 150 gives 0 and anything below
  // zero gives 1.
  return math::Clamp01(1 - math::Clamp01(height / effectiveHeight));
}

float FlightController::TurnFor(Vec2 move, float turnForce, float turnTiltForcePercent) {
  // Forward input blends in a weaker turn; at zero or backward input the weight is 0 and move.x
  // counts in full. With 3 and 1.5 as the figures, a move of (1, 0) gives 3, while (1, 1) gives 1
  // * (1.5 - 1) * 3 = 1.5.
  return turnForce * math::Lerp(move.x, move.x * (turnTiltForcePercent - std::fabs(move.y)), math::Clamp01(move.y));
}

void FlightController::SetEngineForce(float value) {
  const float force = std::clamp(value, 0.f, kMaxEngineForce);
  // Called before the new value is stored, so an override that reads EngineForce still gets the
  // old one and can compare the two.
  EngineForceChanged(force);
  if (engine::AudioSource* sound = HelicopterSound.Get()) sound->pitch = std::clamp(force / 40, 0.f, figures().pitchCap);
  engineForce_ = force;
}

void FlightController::Start() {
  if (game::ControlPanel* panel = ControlPanel.Get()) {
    panel->KeyPressed.Subscribe(this, [this](const std::vector<PressedKeyCode>& codes) { KeyPressed(codes); });
    // Remembered apart from the ControlPanel field, so that OnDestroy unsubscribes from the panel
    // really used even if the field has changed since.
    subscribed_ = panel;
  }
  if (engine::AudioSource* sound = HelicopterSound.Get()) sound->SetVolume(DATA::GetFloat(SavedKeys::kEffectVol));
}

void FlightController::OnDestroy() {
  if (game::ControlPanel* panel = subscribed_.Get()) panel->KeyPressed.Unsubscribe(this);
}

void FlightController::OnEnable() {
  if (engine::AudioSource* sound = HelicopterSound.Get()) sound->SetEnabled(true);
}

void FlightController::OnDisable() {
  if (engine::AudioSource* sound = HelicopterSound.Get()) sound->SetEnabled(false);
  // Contacts are not reported to a parked craft; those it had are found again once it flies.
  contacts_.clear();
}

void FlightController::KeyPressed(const std::vector<PressedKeyCode>& codes) {
  // A panel shared by several crafts reaches only the one being flown.
  if (!Enabled()) return;
  const float step = engine::Time::FixedDeltaTime();
  // Without a key that takes effect, an axis is drawn back towards zero by one step. A key
  // replaces this pull instead of adding to it, so at 0.02 s a step an axis needs 50 deliveries,
  // one second, to go from 0 to 1.
  const auto recentre = [step](float v) { return v > 0 ? -step : v < 0 ? step : 0.f; };
  float tempX = recentre(hMove_.x), tempY = recentre(hMove_.y);
  const bool inAir = !IsOnGround();
  engine::Rigidbody* body = HelicopterModel.Get();
  // Forward or backward input weakens the turn: with 1.3 as the percent figure the factor is 1.3
  // at rest and 0.3 at full input.
  const auto turn = [&](float sign) {
    if (inAir && body != nullptr)
      body->AddRelativeTorque(Vec3(0, sign * (turnForcePercent - std::fabs(hMove_.y)) * body->mass, 0));
  };
  const Figures f = figures();
  for (const PressedKeyCode code : codes) {
    switch (code) {
      case PressedKeyCode::SpeedUpPressed:
        if (engineForce_ < kMaxEngineForce) SetEngineForce(std::min(engineForce_ + f.speedUpStep, kMaxEngineForce));
        break;
      case PressedKeyCode::SpeedDownPressed: SetEngineForce(std::max(engineForce_ - f.speedDownStep, 0.f)); break;
      case PressedKeyCode::ForwardPressed:
        if (inAir) tempY = step;
        break;
      case PressedKeyCode::BackPressed:
        if (inAir) tempY = -step;
        break;
      case PressedKeyCode::LeftPressed:
        if (inAir) tempX = -step;
        break;
      case PressedKeyCode::RightPressed:
        if (inAir) tempX = step;
        break;
      case PressedKeyCode::TurnLeftPressed: turn(-1); break;
      case PressedKeyCode::TurnRightPressed: turn(1); break;
    }
  }
  hMove_.x = std::clamp(hMove_.x + tempX, -1.f, 1.f);
  hMove_.y = std::clamp(hMove_.y + tempY, -1.f, 1.f);
}

void FlightController::FixedUpdate() {
  engine::Rigidbody* body = HelicopterModel.Get();
  if (body == nullptr) return;
  const float step = engine::Time::FixedDeltaTime();
  engine::Transform& model = body->transform();

  // Acts along the body's own up axis, so a tilted craft is also pulled towards its tilt. Upright,
  // and under a gravity of 9.81, an engine force of 19.62 balances at half the effective height.
  body->AddRelativeForce(math::Up() * LiftFactor(model.Position().y, EffectiveHeight) * engineForce_ * body->mass);

  const float turn = TurnFor(hMove_, TurnForce, turnTiltForcePercent);
  turnForce_ = math::Lerp(turnForce_, turn, math::Clamp01(step * TurnForce));
  body->AddRelativeTorque(math::Up() * turnForce_ * body->mass);
  // Backward input gives no push of its own; the craft moves back through the tilt set below,
  // which leans the lift that way.
  body->AddRelativeForce(math::Forward() * std::max(0.f, ForwardForce * hMove_.y * body->mass));

  // The share is the step itself, 2 % of the gap at 0.02 s, so the tilt covers about 63 % of a
  // change in one second.
  hTilt_.x = math::Lerp(hTilt_.x, hMove_.x * TurnTiltForce, math::Clamp01(step));
  hTilt_.y = math::Lerp(hTilt_.y, hMove_.y * ForwardTiltForce, math::Clamp01(step));
  // Pitch and roll are overwritten from hTilt_ on each step, while the yaw is read back from the
  // body so that the turning torque keeps its effect.
  model.SetLocalRotation(math::Euler(hTilt_.y, model.LocalEulerAngles().y, -hTilt_.x));
}

void FlightController::Touch(engine::Collider* other, bool touching) {
  // What the craft carries (its rider) is no ground.
  if (other != nullptr && other->transform().IsChildOf(transform())) return;
  const bool was = IsOnGround();
  // Enter and Stay report the same collider again and again, so its entry is taken out before it
  // is added anew. Colliders that no longer exist go too, or they would keep the craft grounded.
  // GroundChanged is called only when the overall state flips: leaving one of two touched
  // colliders raises nothing.
  std::erase_if(contacts_, [other](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == other; });
  if (touching && other != nullptr) contacts_.emplace_back(other);
  if (IsOnGround() != was) GroundChanged(IsOnGround());
}

void FlightController::OnCollisionEnter(const engine::Collision& collision) { Touch(collision.collider, true); }
// A craft boarded while it rests on something hears of that contact only from here.
void FlightController::OnCollisionStay(const engine::Collision& collision) { Touch(collision.collider, true); }
void FlightController::OnCollisionExit(const engine::Collision& collision) { Touch(collision.collider, false); }

}  // namespace game
