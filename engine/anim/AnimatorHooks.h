#pragma once
// Interfaces a component on an animated object implements to take part in its animator's
// update (found on the animator's object each update):
// - AnimatorMoveHandler: called once the pose is evaluated, instead of the animator moving
//   its object by root motion itself; read Animator::DeltaPosition()/DeltaRotation().
// - AnimatorIKHandler: called in the IK pass of each layer whose `ikPass` is set, to set
//   the goals, look-at and body pose the solver then applies.
namespace engine {

class AnimatorMoveHandler {
 public:
  virtual ~AnimatorMoveHandler() = default;
  virtual void OnAnimatorMove() = 0;
};

class AnimatorIKHandler {
 public:
  virtual ~AnimatorIKHandler() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
