/*
 * Lists the members of the controller asset's types for a FieldVisitor, one FIELD line per member.
 * The types nest from the controller through layers, state machines and states to transitions and
 * their conditions. A member added to a struct in the header also needs a line here, or the
 * visitor is not handed it.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

void AnimatorParameter::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, type);
  FIELD(v, defaultFloat);
  FIELD(v, defaultInt);
  FIELD(v, defaultBool);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
  FIELD(v, mode);
  FIELD(v, parameter);
  FIELD(v, threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  FIELD(v, destination);
  FIELD(v, conditions);
  FIELD(v, hasExitTime);
  FIELD(v, exitTime);
  FIELD(v, hasFixedDuration);
  FIELD(v, duration);
  FIELD(v, offset);
  FIELD(v, canTransitionToSelf);
}

void BlendChild::Fields(FieldVisitor& v) {
  FIELD(v, clip);
  FIELD(v, tree);
  FIELD(v, threshold);
  FIELD(v, position);
  FIELD(v, timeScale);
}

// Trees and children contain each other through vectors, so nesting can go to any depth and ends
// where a child's `tree` is empty.
void BlendTree::Fields(FieldVisitor& v) {
  FIELD(v, type);
  FIELD(v, parameter);
  FIELD(v, parameterY);
  FIELD(v, children);
}

void AnimatorState::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, clip);
  FIELD(v, blendTree);
  FIELD(v, speed);
  FIELD(v, speedParameter);
  FIELD(v, tag);
  FIELD(v, transitions);
}

void AnimatorStateMachine::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, states);
  FIELD(v, stateMachines);
  FIELD(v, defaultState);
}

void AnimatorLayer::Fields(FieldVisitor& v) {
  FIELD(v, name);
  FIELD(v, defaultWeight);
  FIELD(v, blending);
  FIELD(v, mask);
  FIELD(v, ikPass);
  FIELD(v, anyStateTransitions);
  FIELD(v, stateMachine);
}

void AnimatorController::Fields(FieldVisitor& v) {
  FIELD(v, parameters);
  FIELD(v, layers);
}

}  // namespace engine
