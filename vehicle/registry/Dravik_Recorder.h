#pragma once
// The drive recorder on the scene registry's object. Recording keeps, per physics step,
// the player car's inputs, pose and velocities; replay puts the car at the first pose and
// feeds the inputs to its controller and the velocities to its body, one frame per
// physics step, until either list runs out, the replay is toggled off or stopped.
// Frames live in memory only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

struct InputFrame {
  float gasInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, clutchInput = 0, boostInput = 1,
        idleInput = 0, fuelInput = 0;
  int direction = 1;
  bool canGoReverse = false;
  int currentGear = 0;
  bool changingGear = false;
  Dravik_CarControllerV3::IndicatorsOn indicatorsOn = Dravik_CarControllerV3::IndicatorsOn::Off;
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;

  InputFrame() = default;
  InputFrame(float gas, float brake, float steer, float handbrake, float clutch, float boost, float idle, float fuel,
             int direction, bool canGoReverse, int currentGear, bool changingGear,
             Dravik_CarControllerV3::IndicatorsOn indicatorsOn, bool lowBeam, bool highBeam);
  void Fields(engine::FieldVisitor& v);
};

struct PoseFrame {
  engine::Vec3 pos{0.f};
  engine::Quat rot{1, 0, 0, 0};
  PoseFrame() = default;
  PoseFrame(const engine::Vec3& pos, const engine::Quat& rot) : pos(pos), rot(rot) {}
  void Fields(engine::FieldVisitor& v);
};

struct VelocityFrame {
  engine::Vec3 vel{0.f};     // m/s
  engine::Vec3 angVel{0.f};  // rad/s
  VelocityFrame() = default;
  VelocityFrame(const engine::Vec3& vel, const engine::Vec3& angVel) : vel(vel), angVel(angVel) {}
  void Fields(engine::FieldVisitor& v);
};

class Dravik_Recorder final : public engine::Component {
  ENGINE_COMPONENT(Dravik_Recorder)

 public:
  enum class RecorderMode { Neutral = 0, Play = 1, Record = 2 };

  engine::Ref<Dravik_CarControllerV3> carController;
  std::vector<InputFrame> Inputs;
  std::vector<PoseFrame> Transforms;
  std::vector<VelocityFrame> RigidBodies;
  RecorderMode mode = RecorderMode::Neutral;

  void Fields(engine::FieldVisitor& v) override;

  // From Record back to Neutral keeping the frames; otherwise into Record with empty lists.
  void Record();
  // Replay on or off; needs a car.
  void Play();
  void Stop();

 protected:
  void FixedUpdate() override;

 private:
  void EndReplay();
  void FinishReplay();
  engine::Routine ReplayInputs(unsigned generation);
  engine::Routine ReplayVelocities(unsigned generation);

  // Each replay has its own number: a routine left from an earlier one ends without
  // touching the mode.
  unsigned generation_ = 0;
  engine::RoutineHandle inputsRoutine_, velocitiesRoutine_;
};

}  // namespace game
