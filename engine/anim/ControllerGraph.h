#pragma once
// An AnimatorController resolved for playing: every state of a layer in one list with its
// full path, transitions pointing at state indices, conditions at parameter indices.
// Built once when an animator takes the controller; names that lead nowhere are logged
// and their transitions never fire.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct GraphCondition {
  ConditionMode mode = ConditionMode::If;
  int parameter = -1;
  float threshold = 0;
};

struct GraphTransition {
  const AnimatorTransition* source = nullptr;
  int destination = -1;
  std::vector<GraphCondition> conditions;
};

struct GraphState {
  const AnimatorState* source = nullptr;
  std::string fullPath;      // "Base Layer.Locomotion.WalkRun"
  std::string relativePath;  // "Locomotion.WalkRun"
  int fullPathHash = 0;
  int shortNameHash = 0;
  int speedParameter = -1;
  std::vector<GraphTransition> transitions;
};

struct GraphLayer {
  const AnimatorLayer* source = nullptr;
  std::vector<GraphState> states;
  std::vector<GraphTransition> anyState;
  int defaultState = -1;
};

class ControllerGraph {
 public:
  static std::shared_ptr<const ControllerGraph> Build(std::shared_ptr<const AnimatorController> controller);

  const AnimatorController& Controller() const { return *controller_; }
  const std::vector<GraphLayer>& Layers() const { return layers_; }
  int ParameterIndex(const std::string& name) const;
  // The state of `layer` a name means: full path, path within the layer, or short name.
  int FindState(int layer, std::string_view name) const;

 private:
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<GraphLayer> layers_;
};

// Hash of a parameter or state name, as the animator's id-taking calls expect.
int AnimatorHash(std::string_view name);

}  // namespace engine
