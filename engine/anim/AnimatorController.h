#pragma once
// The animation state machine asset ("AnimatorController"), written as a resource file
// (docs/animator-controllers.md): parameters, then layers, each with a weight, an
// optional bone mask and a state machine. States play a clip or a blend tree; state
// machines nest, and a state's full path joins the layer, the machines and its name with
// dots ("Base Layer.Locomotion.WalkRun"). Transitions name their destination by path
// relative to the layer ("Locomotion.WalkRun"), by a machine's path (its default state)
// or by a unique state name.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

enum class AnimatorParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
  void Fields(FieldVisitor& v);
};

// If: bool or trigger set; IfNot: bool clear; the others compare a float or int parameter.
enum class ConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
  void Fields(FieldVisitor& v);
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 0.75f;         // normalised time of the source state
  bool hasFixedDuration = true;   // duration in seconds, else in source-state lengths
  float duration = 0.25f;
  float offset = 0;               // normalised start time in the destination
  bool canTransitionToSelf = true;  // any-state transitions only
  void Fields(FieldVisitor& v);
};

enum class BlendTreeType { Simple1D = 0, Freeform2D = 1 };

struct BlendTree;

struct BlendChild {
  AssetRef<AnimationClip> clip;
  std::vector<BlendTree> tree;  // a nested tree instead of a clip (at most one)
  float threshold = 0;          // 1-D position
  Vec2 position{0.f};           // 2-D position
  float timeScale = 1;
  void Fields(FieldVisitor& v);
};

// Children blended by one parameter (1-D, by threshold) or two (2-D, gradient bands over
// the children's positions, so any layout blends smoothly).
struct BlendTree {
  BlendTreeType type = BlendTreeType::Simple1D;
  std::string parameter;
  std::string parameterY;
  std::vector<BlendChild> children;
  void Fields(FieldVisitor& v);
};

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;
  std::vector<BlendTree> blendTree;  // used instead of the clip when present (at most one)
  float speed = 1;
  std::string speedParameter;  // a float parameter multiplying speed, when set
  std::string tag;
  std::vector<AnimatorTransition> transitions;
  void Fields(FieldVisitor& v);
};

struct AnimatorStateMachine {
  std::string name;
  std::vector<AnimatorState> states;
  std::vector<AnimatorStateMachine> stateMachines;
  std::string defaultState;  // a state or machine of this machine; the first state when empty
  void Fields(FieldVisitor& v);
};

enum class LayerBlending { Override = 0, Additive = 1 };

struct AnimatorLayer {
  std::string name = "Base Layer";
  float defaultWeight = 1;  // the first layer always weighs 1
  LayerBlending blending = LayerBlending::Override;
  // Bones this layer moves, each with everything below it: human roles ("Spine") or bone
  // paths. Empty: all.
  std::vector<std::string> mask;
  bool ikPass = false;  // call the IK handlers for this layer
  std::vector<AnimatorTransition> anyStateTransitions;
  AnimatorStateMachine stateMachine;
  void Fields(FieldVisitor& v);
};

class AnimatorController : public Asset {
 public:
  const char* AssetKind() const override { return "AnimatorController"; }
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
  void Fields(FieldVisitor& v) override;
};

}  // namespace engine
