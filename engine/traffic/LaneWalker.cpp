/*
 * Joins a walker to the TrafficNetwork, measures its speed and hands on its outputs. Network()
 * joins on first success and can be called again until a network exists.
 */
#include "engine/traffic/LaneWalker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {

void LaneWalker::OnEnable() {
  // An object moved while disabled would otherwise show a huge first speed.
  hasLastPosition_ = false;
  blockedBy_ = 0;
  speed_ = 0;
  Network();
}

TrafficNetwork* LaneWalker::Network() {
  if (TrafficNetwork* network = network_.Get()) return network;
  TrafficNetwork* network = Runtime::Current().Registered().First<TrafficNetwork>();
  network_.Reset(network);
  if (network) walkerId_ = network->Join(*this);
  return network;
}

void LaneWalker::OnDisable() {
  // Uses the stored reference, as Network() could join just to leave.
  if (TrafficNetwork* network = network_.Get()) network->Leave(*this);
  network_.Reset();
  blockedBy_ = 0;
}

float LaneWalker::ForwardSpeed() {
  const Vec3 position = transform().Position();
  float speed = 0;
  if (velocity_) {
    speed = velocity_().z;
  } else if (hasLastPosition_ && Time::DeltaTime() > 0) {
    speed = math::Dot(position - lastPosition_, transform().Forward()) / Time::DeltaTime();
  }
  // Kept even with a velocity source. Without one, a second call in the same step would measure no
  // movement.
  lastPosition_ = position;
  hasLastPosition_ = true;
  speed_ = speed;
  return speed;
}

void LaneWalker::Output(float steering, float brake, float throttle) {
  steering_ = math::Clamp(steering, -1.f, 1.f);
  brake_ = math::Clamp01(brake);
  throttle_ = math::Clamp01(throttle);
  if (update_) update_(steering_, brake_, throttle_, math::Dot(transform().Up(), math::Up()) < 0);
}

}  // namespace engine
