/*
 * Turns an animator controller into tables of indices. Build handles one layer at a time: Collect
 * flattens its nested state machines into one list of states, and only then are transitions
 * resolved, since one may lead to a state further down the list. The graph shares ownership of the
 * controller because the source pointers in its layers, states and transitions point into it.
 * Lookups by name later go through FindState, which shares the short-name rule with Resolve.
 */
#include "engine/anim/ControllerGraph.h"

#include "engine/core/Log.h"

namespace engine {

int AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    // The cast keeps bytes above 127 positive; where char is signed they would otherwise extend
    // into the upper bits and change the hash.
    h ^= static_cast<uint8_t>(c);
    h *= 16777619u;
  }
  // The result may be negative, so its sign says nothing about success.
  return static_cast<int>(h);
}

namespace {

struct MachineEntry {
  const AnimatorStateMachine* machine;
  std::string path;  // "" for the layer's own machine, else "Locomotion" or "A.B"
};

// Adds a machine's own states before those of its sub-machines, depth first. State "Run" in
// machine "A.B" of layer "Base" gets the relative path "A.B.Run" and the full path "Base.A.B.Run".
void Collect(const AnimatorStateMachine& machine, const std::string& path, const std::string& layerName,
             GraphLayer& layer, std::vector<MachineEntry>& machines) {
  machines.push_back({&machine, path});
  const std::string prefix = path.empty() ? "" : path + ".";
  for (const AnimatorState& s : machine.states) {
    GraphState state;
    state.source = &s;
    state.relativePath = prefix + s.name;
    state.fullPath = layerName + "." + state.relativePath;
    state.fullPathHash = AnimatorHash(state.fullPath);
    state.shortNameHash = AnimatorHash(s.name);
    layer.states.push_back(std::move(state));
  }
  for (const AnimatorStateMachine& sub : machine.stateMachines) Collect(sub, prefix + sub.name, layerName, layer, machines);
}

int ShortNameMatch(const GraphLayer& layer, std::string_view name) {
  int found = -1;
  for (size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].source->name != name) continue;
    // Two states named "Idle" in different machines give -1, not the first one, so such a name
    // must be written with its path.
    if (found >= 0) return -1;  // ambiguous
    found = static_cast<int>(i);
  }
  return found;
}

// A state path, a machine path (its default state) or a unique short name.
int Resolve(const GraphLayer& layer, const std::vector<MachineEntry>& machines, std::string_view name, int depth = 0) {
  // Exact state paths come first, so a state wins over a machine of the same path.
  for (size_t i = 0; i < layer.states.size(); ++i)
    if (layer.states[i].relativePath == name || layer.states[i].fullPath == name) return static_cast<int>(i);
  // The limit ends a resolution that goes in circles: an unnamed first sub-machine has the path ""
  // like the layer's own machine, which would then lead back to itself.
  if (depth < 32) {
    for (const MachineEntry& m : machines) {
      if (m.path != name) continue;
      const std::string prefix = m.path.empty() ? "" : m.path + ".";
      // Names inside a machine are relative to it: "Locomotion" with the default "Idle" continues
      // as "Locomotion.Idle". The result is returned as it is, so a default that leads nowhere
      // does not fall back to the first state.
      if (!m.machine->defaultState.empty()) return Resolve(layer, machines, prefix + m.machine->defaultState, depth + 1);
      if (!m.machine->states.empty()) return Resolve(layer, machines, prefix + m.machine->states.front().name, depth + 1);
      if (!m.machine->stateMachines.empty())
        return Resolve(layer, machines, prefix + m.machine->stateMachines.front().name, depth + 1);
      return -1;
    }
  }
  return ShortNameMatch(layer, name);
}

}  // namespace

std::shared_ptr<const ControllerGraph> ControllerGraph::Build(std::shared_ptr<const AnimatorController> controller) {
  if (!controller) return nullptr;
  auto graph = std::make_shared<ControllerGraph>();
  graph->controller_ = std::move(controller);
  const AnimatorController& c = *graph->controller_;
  for (const AnimatorLayer& l : c.layers) {
    GraphLayer layer;
    layer.source = &l;
    std::vector<MachineEntry> machines;
    Collect(l.stateMachine, "", l.name, layer, machines);
    // The empty path stands for the layer's own machine, so this finds the state the layer starts
    // in.
    layer.defaultState = layer.states.empty() ? -1 : Resolve(layer, machines, "");
    const auto build = [&](const AnimatorTransition& t, const std::string& from) {
      GraphTransition out;
      out.source = &t;
      out.destination = Resolve(layer, machines, t.destination);
      if (out.destination < 0)
        Log::Warning(Str("Animator controller '", c.Name(), "' layer '", l.name, "': the transition from ", from,
                         " leads to '", t.destination, "', which is no state"));
      for (const AnimatorCondition& cond : t.conditions) {
        GraphCondition gc{cond.mode, graph->ParameterIndex(cond.parameter), cond.threshold};
        if (gc.parameter < 0) {
          Log::Warning(Str("Animator controller '", c.Name(), "': a transition from ", from,
                           " tests the unknown parameter '", cond.parameter, "'"));
          // One unknown parameter disables the whole transition; dropping just the condition would
          // let it fire more easily than the asset says. The condition is still stored with index
          // -1, so check the destination before reading conditions.
          out.destination = -1;
        }
        out.conditions.push_back(gc);
      }
      return out;
    };
    for (GraphState& s : layer.states) {
      // An unknown speed parameter stays -1, the same as none, and is not logged.
      if (!s.source->speedParameter.empty()) s.speedParameter = graph->ParameterIndex(s.source->speedParameter);
      for (const AnimatorTransition& t : s.source->transitions) s.transitions.push_back(build(t, "'" + s.fullPath + "'"));
    }
    for (const AnimatorTransition& t : l.anyStateTransitions) layer.anyState.push_back(build(t, "any state"));
    graph->layers_.push_back(std::move(layer));
  }
  return graph;
}

int ControllerGraph::ParameterIndex(const std::string& name) const {
  const auto& params = controller_->parameters;
  // The first of several parameters with the same name wins.
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == name) return static_cast<int>(i);
  return -1;
}

int ControllerGraph::FindState(int layer, std::string_view name) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return -1;
  const GraphLayer& l = layers_[static_cast<size_t>(layer)];
  for (size_t i = 0; i < l.states.size(); ++i)
    if (l.states[i].fullPath == name || l.states[i].relativePath == name) return static_cast<int>(i);
  // Unlike Resolve, this does not follow a machine's path to its default state.
  return ShortNameMatch(l, name);
}

}  // namespace engine
