#include "engine/anim/AnimatorController.h"

namespace engine {

void AnimatorParameter::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "type", type);
  Field(v, "defaultFloat", defaultFloat);
  Field(v, "defaultInt", defaultInt);
  Field(v, "defaultBool", defaultBool);
}

void AnimatorCondition::Fields(FieldVisitor& v) {
  Field(v, "mode", mode);
  Field(v, "parameter", parameter);
  Field(v, "threshold", threshold);
}

void AnimatorTransition::Fields(FieldVisitor& v) {
  Field(v, "destination", destination);
  Field(v, "conditions", conditions);
  Field(v, "hasExitTime", hasExitTime);
  Field(v, "exitTime", exitTime);
  Field(v, "hasFixedDuration", hasFixedDuration);
  Field(v, "duration", duration);
  Field(v, "offset", offset);
  Field(v, "canTransitionToSelf", canTransitionToSelf);
}

void BlendChild::Fields(FieldVisitor& v) {
  Field(v, "clip", clip);
  Field(v, "tree", tree);
  Field(v, "threshold", threshold);
  Field(v, "position", position);
  Field(v, "timeScale", timeScale);
}

void BlendTree::Fields(FieldVisitor& v) {
  Field(v, "type", type);
  Field(v, "parameter", parameter);
  Field(v, "parameterY", parameterY);
  Field(v, "children", children);
}

void AnimatorState::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "clip", clip);
  Field(v, "blendTree", blendTree);
  Field(v, "speed", speed);
  Field(v, "speedParameter", speedParameter);
  Field(v, "tag", tag);
  Field(v, "transitions", transitions);
}

void AnimatorStateMachine::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "states", states);
  Field(v, "stateMachines", stateMachines);
  Field(v, "defaultState", defaultState);
}

void AnimatorLayer::Fields(FieldVisitor& v) {
  Field(v, "name", name);
  Field(v, "defaultWeight", defaultWeight);
  Field(v, "blending", blending);
  Field(v, "mask", mask);
  Field(v, "ikPass", ikPass);
  Field(v, "anyStateTransitions", anyStateTransitions);
  Field(v, "stateMachine", stateMachine);
}

void AnimatorController::Fields(FieldVisitor& v) {
  Field(v, "parameters", parameters);
  Field(v, "layers", layers);
}

}  // namespace engine
