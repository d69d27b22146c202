#pragma once
// A traffic car's decisions. It follows its lane, and at each junction takes the next lane
// of `route` or, past its end, a random way on; it stops at the stop line for a red or
// amber light it can stop for, waits there until no car holds a path that crosses its own
// (the turning car yields to the one already on its way; of those waiting at their lines the
// one waiting longest goes first), enters a junction only when nothing stands, and nobody on
// foot is, in its way short of the far side, and keeps a gap to whatever is on
// its way ahead: cars, people, a car turning across. Its steering follows a point ahead on
// its path; its pedals hold the speed that lets it stop in time. A car that asks to go but
// stands pressed against something, or that meets another nose to nose where each waits for
// the other and it came later, backs off a car's length, steering the other way, when
// nothing is close behind and its rear stays on the road and its lane; its driver reads
// Reversing() and turns the throttle into reverse torque. One left skewed off its path with
// its bonnet in another car's way, where that car waits for it, steers back to its lane at a
// crawl while its body stays clear of the other.
#include <deque>
#include <limits>
#include <vector>

#include "engine/traffic/LaneGraph.h"
#include "engine/traffic/LaneWalker.h"

namespace engine {

class CarWalker final : public LaneWalker {
  ENGINE_COMPONENT(CarWalker)

 public:
  float halfLength = 2.3f;            // m, centre to bumper
  float halfWidth = 0.95f;            // m
  float wheelBase = 2.6f;             // m
  float maxSteerAngle = 35.f;         // degrees at steering 1
  float comfortDeceleration = 3.f;    // m/s², what it plans its stops with
  float fullBrakeDeceleration = 6.f;  // m/s² at brake 1
  float fullThrottleAcceleration = 3.f;   // m/s² at throttle 1
  float maxAcceleration = 1.8f;       // m/s² it asks for at most
  float minGap = 2.5f;                // m to what is ahead at a standstill
  float headway = 1.2f;               // s of gap kept at speed
  float turnSpeed = 4.5f;             // m/s through a turn
  float speedFactor = 1.f;            // of each lane's limit
  std::vector<int> route;             // lanes to take in order; a random way on after the last

  void Fields(FieldVisitor& v) override {
    FIELD(v, halfLength);
    FIELD(v, halfWidth);
    FIELD(v, wheelBase);
    FIELD(v, maxSteerAngle);
    FIELD(v, comfortDeceleration);
    FIELD(v, fullBrakeDeceleration);
    FIELD(v, fullThrottleAcceleration);
    FIELD(v, maxAcceleration);
    FIELD(v, minGap);
    FIELD(v, headway);
    FIELD(v, turnSpeed);
    FIELD(v, speedFactor);
    FIELD(v, route);
  }
  // Decides before the car's driver turns its outputs into torques.
  int ExecutionOrder() const override { return -20; }

  bool IsCar() const override { return true; }
  float HalfLength() const override { return halfLength; }
  float HalfWidth() const override { return halfWidth; }
  bool Yielding() const override { return waitingAtLine_; }

  // Starts again from the lane nearest the object (used after it is placed or pooled).
  void Replan();
  // The lane it is on, or -1 inside a junction.
  int CurrentLane() const;
  // The path through a junction it is on or holds next, or -1.
  int CurrentConnection() const;
  // m along the current lane or path of the car's centre.
  float Along() const { return along_; }
  // Seconds it has stood still without a break.
  float StoppedSeconds() const { return stopped_; }
  // True while it waits at a stop line (light or crossing traffic).
  bool WaitingAtLine() const { return waitingAtLine_; }
  // True while it backs off from something it is pressed against.
  bool Reversing() const { return reverseLeft_ > 0; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  struct Piece {
    bool connection = false;
    int id = -1;
  };
  const LanePath& PathOf(const Piece& piece) const;
  float LimitOf(const Piece& piece) const;
  void Acquire();
  void Extend();
  int ChooseExit(const TrafficLane& lane);
  void ReleaseHeld();
  // The car's way ahead from its centre, up to `length` m.
  LanePath Ahead(float length) const;
  // `standing`: m from the front to the nearest thing standing on its way.
  float StopLineLimit(float speed, float standing);
  // Starts or goes on backing off; true while it does. It backs only while its rear stays
  // on the road and short of the start of its lane.
  bool BackOff(float speed, float dt, float steering);
  bool RoomToBack(float speed) const;
  // True when this car's body, standing at `centre` facing `forward`, keeps a margin clear
  // of `other`'s body.
  bool ClearOf(const LaneWalker& other, const Vec3& centre, const Vec3& forward) const;

  const LaneGraph* graph_ = nullptr;
  std::deque<Piece> pieces_;  // [0] is where the centre is
  float along_ = 0;
  int held_ = -1;           // connection reserved ahead or being driven
  int releaseLater_ = -1;   // connection left, held until the rear is off it
  size_t routeNext_ = 0;
  float stopped_ = 0;
  bool waitingAtLine_ = false;
  float stopWithin_ = 0;    // m to where it must stop this step (infinite: nowhere)
  float pressing_ = 0;      // s it has asked to go without moving
  float reverseLeft_ = 0;   // s of backing off left
  bool giveWay_ = false;    // nose to nose with a car that goes first
  double waitingSince_ = std::numeric_limits<double>::infinity();  // clock when it came to stand at its line
};

}  // namespace engine
