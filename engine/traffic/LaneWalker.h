#pragma once
// What the traffic's walkers share: the two callbacks through which a walker drives the
// body it sits on. Every fixed step the walker decides, then calls the update callback with
// steering (−1 left … 1 right), brake and throttle (0 … 1) and whether the body is upside
// down; it reads the body's speed from the velocity source (the velocity in the object's
// own axes). Walkers join the map's TrafficNetwork while enabled, which lets them see each
// other.
#include <functional>

#include "engine/core/Component.h"

namespace engine {

class TrafficNetwork;

class LaneWalker : public Component {
 public:
  using UpdateCallback = std::function<void(float steering, float brake, float throttle, bool upsideDown)>;
  using VelocitySource = std::function<Vec3()>;

  void SetUpdateCallback(UpdateCallback callback) { update_ = std::move(callback); }
  void SetVelocitySource(VelocitySource source) { velocity_ = std::move(source); }

  virtual bool IsCar() const = 0;
  virtual float HalfLength() const = 0;  // m along its heading
  virtual float HalfWidth() const = 0;   // m
  // True while it stands at a stop line or kerb, out of others' way, until it may go.
  virtual bool Yielding() const = 0;
  // True while it is where cars drive: a car always, a person only out on a crossing (one
  // on the pavement, if beside a car's turn at a corner, is not in its way).
  virtual bool OnCarriageway() const { return true; }
  // Id of the walker this one waited for in its last step, 0 for none.
  int BlockedBy() const { return blockedBy_; }
  // m/s along its heading at its last step.
  float Speed() const { return speed_; }
  int WalkerId() const { return walkerId_; }

  // The last outputs it gave.
  float Steering() const { return steering_; }
  float Brake() const { return brake_; }
  float Throttle() const { return throttle_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Speed along the object's forward axis: from the velocity source, else from the
  // distance moved since the last step.
  float ForwardSpeed();
  void Output(float steering, float brake, float throttle);
  // The map's network, joined on first need when the walker was enabled before it.
  TrafficNetwork* Network();

  int blockedBy_ = 0;

 private:
  UpdateCallback update_;
  VelocitySource velocity_;
  Ref<TrafficNetwork> network_;  // joined while enabled
  int walkerId_ = 0;
  float steering_ = 0, brake_ = 0, throttle_ = 0;
  float speed_ = 0;
  Vec3 lastPosition_{0.f};
  bool hasLastPosition_ = false;
};

}  // namespace engine
