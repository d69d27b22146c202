/*
 * Records the car's inputs, pose and velocities once per fixed step and plays them back at the
 * same pace. Recording fills three parallel lists in FixedUpdate; replay sets the first pose, then
 * runs two coroutines, one feeding inputs and one feeding velocities. The mode field decides what
 * runs, and generation_ tells a coroutine whether the replay it belongs to is still the current
 * one. While replaying, externalController is set on the car, and FinishReplay clears it.
 */
#include "vehicle/registry/Dravik_Recorder.h"

#include "engine/physics/Rigidbody.h"

namespace game {

// The order must match the emplace_back call in FixedUpdate: eight neighbouring floats would let a
// swapped pair compile unnoticed.
InputFrame::InputFrame(float gas, float brake, float steer, float handbrake, float clutch, float boost, float idle,
                       float fuel, int direction, bool canGoReverse, int currentGear, bool changingGear,
                       Dravik_CarControllerV3::IndicatorsOn indicatorsOn, bool lowBeam, bool highBeam)
    : gasInput(gas), brakeInput(brake), steerInput(steer), handbrakeInput(handbrake), clutchInput(clutch),
      boostInput(boost), idleInput(idle), fuelInput(fuel), direction(direction), canGoReverse(canGoReverse),
      currentGear(currentGear), changingGear(changingGear), indicatorsOn(indicatorsOn), lowBeamHeadLightsOn(lowBeam),
      highBeamHeadLightsOn(highBeam) {}

void InputFrame::Fields(engine::FieldVisitor& v) {
  FIELD(v, gasInput);
  FIELD(v, brakeInput);
  FIELD(v, steerInput);
  FIELD(v, handbrakeInput);
  FIELD(v, clutchInput);
  FIELD(v, boostInput);
  FIELD(v, idleInput);
  FIELD(v, fuelInput);
  FIELD(v, direction);
  FIELD(v, canGoReverse);
  FIELD(v, currentGear);
  FIELD(v, changingGear);
  FIELD(v, indicatorsOn);
  FIELD(v, lowBeamHeadLightsOn);
  FIELD(v, highBeamHeadLightsOn);
}

void PoseFrame::Fields(engine::FieldVisitor& v) {
  FIELD(v, pos);
  FIELD(v, rot);
}

void VelocityFrame::Fields(engine::FieldVisitor& v) {
  FIELD(v, vel);
  FIELD(v, angVel);
}

void Dravik_Recorder::Fields(engine::FieldVisitor& v) {
  FIELD(v, carController);
  FIELD(v, Inputs);
  FIELD(v, Transforms);
  FIELD(v, RigidBodies);
  FIELD(v, mode);
}

void Dravik_Recorder::Record() {
  // A second call ends the take and keeps its frames for Play.
  if (mode == RecorderMode::Record) {
    mode = RecorderMode::Neutral;
    return;
  }
  // Ends the replay before the lists are cleared, since its coroutines index into them and the car
  // must be handed back.
  if (mode == RecorderMode::Play) EndReplay();
  Inputs.clear();
  Transforms.clear();
  RigidBodies.clear();
  mode = RecorderMode::Record;
}

void Dravik_Recorder::Play() {
  Dravik_CarControllerV3* car = carController.Get();
  if (mode == RecorderMode::Play) {
    EndReplay();
    return;
  }
  // Nothing to replay into: the recorder stays where it is.
  if (car == nullptr) return;
  mode = RecorderMode::Play;
  // Set before the coroutines start, and again with each input frame.
  car->externalController = true;
  // A fresh number marks coroutines of earlier replays as outdated.
  const unsigned generation = ++generation_;
  inputsRoutine_ = StartCoroutine(ReplayInputs(generation));
  // Only the first pose is applied; from there the recorded velocities and inputs move the car, so
  // the path is simulated again rather than copied.
  if (!Transforms.empty()) {
    car->transform().SetPosition(Transforms.front().pos);
    car->transform().SetRotation(Transforms.front().rot);
  }
  velocitiesRoutine_ = StartCoroutine(ReplayVelocities(generation));
}

void Dravik_Recorder::Stop() {
  if (mode == RecorderMode::Play) {
    EndReplay();
    return;
  }
  // Frames are kept, so a stopped recording can still be replayed.
  mode = RecorderMode::Neutral;
  if (Dravik_CarControllerV3* car = carController.Get()) car->externalController = false;
}

void Dravik_Recorder::EndReplay() {
  // Both coroutines are stopped before the shared state is reset, so neither writes another frame
  // to the car.
  if (inputsRoutine_.IsRunning()) StopCoroutine(inputsRoutine_);
  if (velocitiesRoutine_.IsRunning()) StopCoroutine(velocitiesRoutine_);
  FinishReplay();
}

// The first routine to run out ends the replay; the other sees a new number at its next
// step and ends without touching anything.
void Dravik_Recorder::FinishReplay() {
  ++generation_;
  mode = RecorderMode::Neutral;
  if (Dravik_CarControllerV3* car = carController.Get()) car->externalController = false;
}

engine::Routine Dravik_Recorder::ReplayInputs(unsigned generation) {
  // The conditions are tested again after each wait, so a stop or a newer replay takes effect
  // before another frame is written. With no frames the loop is skipped and the replay ends at
  // once.
  for (size_t i = 0; i < Inputs.size() && mode == RecorderMode::Play && generation == generation_; ++i) {
    // Fetched anew at each step because the car may have gone during the wait.
    Dravik_CarControllerV3* car = carController.Get();
    if (car == nullptr) break;
    // This reference is not used after the wait below, as the list may have been cleared by then.
    const InputFrame& f = Inputs[i];
    car->externalController = true;
    car->gasInput = f.gasInput;
    car->brakeInput = f.brakeInput;
    car->steerInput = f.steerInput;
    car->handbrakeInput = f.handbrakeInput;
    car->clutchInput = f.clutchInput;
    car->boostInput = f.boostInput;
    car->idleInput = f.idleInput;
    car->fuelInput = f.fuelInput;
    car->direction = f.direction;
    car->SetCanGoReverse(f.canGoReverse);
    car->currentGear = f.currentGear;
    car->changingGear = f.changingGear;
    car->indicatorsOn = f.indicatorsOn;
    car->lowBeamHeadLightsOn = f.lowBeamHeadLightsOn;
    car->highBeamHeadLightsOn = f.highBeamHeadLightsOn;
    // One frame per fixed step mirrors how FixedUpdate recorded them, so 250 frames take 250
    // steps.
    co_await engine::NextFixedStep();
  }
  // If this replay is number 7 and the inputs run out first, FinishReplay makes it 8; the velocity
  // coroutine still holds 7, leaves its loop and skips this call.
  if (generation == generation_) FinishReplay();
}

engine::Routine Dravik_Recorder::ReplayVelocities(unsigned generation) {
  for (size_t i = 0; i < RigidBodies.size() && mode == RecorderMode::Play && generation == generation_; ++i) {
    Dravik_CarControllerV3* car = carController.Get();
    engine::Rigidbody* body = car != nullptr ? car->Rigid() : nullptr;
    // Without a body the loop ends, and the replay finishes for the inputs as well.
    if (body == nullptr) break;
    body->SetVelocity(RigidBodies[i].vel);
    body->SetAngularVelocity(RigidBodies[i].angVel);
    co_await engine::NextFixedStep();
  }
  if (generation == generation_) FinishReplay();
}

void Dravik_Recorder::FixedUpdate() {
  if (mode != RecorderMode::Record) return;
  Dravik_CarControllerV3* car = carController.Get();
  engine::Rigidbody* body = car != nullptr ? car->Rigid() : nullptr;
  // Returning before the first append keeps the three lists equally long, so an index means the
  // same step in each.
  if (body == nullptr) return;
  Inputs.emplace_back(car->gasInput, car->brakeInput, car->steerInput, car->handbrakeInput, car->clutchInput,
                      car->boostInput, car->idleInput, car->fuelInput, car->direction, car->CanGoReverse(),
                      car->currentGear, car->changingGear, car->indicatorsOn, car->lowBeamHeadLightsOn,
                      car->highBeamHeadLightsOn);
  Transforms.emplace_back(car->transform().Position(), car->transform().Rotation());
  RigidBodies.emplace_back(body->Velocity(), body->AngularVelocity());
}

}  // namespace game
