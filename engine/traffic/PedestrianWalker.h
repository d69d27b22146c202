#pragma once
// A person's decisions on the walk graph: along the middle of the sidewalk rings, keeping
// to the right so that people pass each other, and over the crosswalks. At a junction with
// lights a person starts across only while the traffic being crossed has red and the green
// of the other way lasts long enough to get over; elsewhere only when no car is near. Steering
// is the angle to the next point in units of 45° (−1 … 1), throttle 1 while walking, brake
// while waiting or when someone is close ahead.
#include "engine/traffic/LaneWalker.h"

namespace engine {

class PedestrianWalker final : public LaneWalker {
  ENGINE_COMPONENT(PedestrianWalker)

 public:
  float radius = 0.3f;          // m
  float keepRight = 0.6f;       // m right of the walkway's middle
  float crossingSpeed = 1.2f;   // m/s it counts on to cross
  float carClearance = 22.f;    // m from a crossing without lights that must be free of cars

  void Fields(FieldVisitor& v) override {
    FIELD(v, radius);
    FIELD(v, keepRight);
    FIELD(v, crossingSpeed);
    FIELD(v, carClearance);
  }
  int ExecutionOrder() const override { return -20; }

  bool IsCar() const override { return false; }
  float HalfLength() const override { return radius; }
  float HalfWidth() const override { return radius; }
  bool Yielding() const override { return waiting_; }
  bool OnCarriageway() const override { return OnCrossing(); }

  // Starts again from the walk node nearest the object.
  void Replan();
  // The height of the walkway under the person.
  float SurfaceHeight() const { return height_; }
  bool Waiting() const { return waiting_; }
  bool OnCrossing() const;

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Vec3 Aim(int from, int to) const;
  int ChooseEdge(int node, int cameBy);
  bool MayStart(int edge) const;

  const class LaneGraph* graph_ = nullptr;
  int from_ = -1, edge_ = -1;
  bool started_ = false;  // on the edge, not waiting at its first node
  bool waiting_ = false;
  float height_ = 0;
};

}  // namespace engine
