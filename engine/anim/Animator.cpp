/*
 * Plays an AnimatorController on an object tree. Tick advances each layer's state machine, mixes
 * the playing clips into one local pose, writes it to the bones, works out root motion, then runs
 * curves, events and IK; later steps read the states, motion lists and transforms that earlier
 * ones leave. EnsureBound binds on first use and turns paths and names into indices: bones_, pose_
 * and the layer masks share one, parameters_ and the graph's conditions another. State times are
 * normalised, 1 being one pass of the state, and become seconds where clips are read.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorHooks.h"
#include "engine/anim/BlendWeights.h"
#include "engine/anim/LimbIK.h"
#include "engine/anim/PropertyWriter.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// BoneIndex results that are not slots: the animated object itself, and a path that was not found.
// Pose code skips both with a single test for below 0, so a new marker must be negative too.
constexpr int kRootBone = -1;
constexpr int kNoBone = -2;
// Limits recursion in BindTree, TreeLength and CollectTree alike. BindTree must reach at least as
// deep as CollectTree, because EvaluatePose looks clips up with clipBones_.at, which throws for a
// clip that was never bound.
constexpr int kMaxTreeDepth = 8;

// True for top itself and for what lies below it. The slash test keeps names with a common prefix
// apart: "Spine/Chest" is under "Spine", "Spine2" is not.
bool PathIsUnder(const std::string& path, const std::string& top) {
  return path == top || (path.size() > top.size() && path.compare(0, top.size(), top) == 0 && path[top.size()] == '/');
}

// Counts the pass boundaries between two normalised times: from 0.9 to 2.2 gives 2.
float LoopsBetween(float previous, float time) { return std::floor(time) - std::floor(previous); }
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // The info returned for no state has an empty fullPath; without this test an empty name would
  // match it.
  if (fullPath.empty()) return false;
  if (name == fullPath || name == relativePath) return true;
  // The part after the last dot is enough, so "Run" matches a relative path of "Move.Run".
  const size_t dot = relativePath.rfind('.');
  return name == (dot == std::string::npos ? std::string_view(relativePath) : std::string_view(relativePath).substr(dot + 1));
}

void Animator::Fields(FieldVisitor& v) {
  FIELD(v, controller);
  FIELD(v, avatar);
  FIELD(v, applyRootMotion);
  FIELD(v, updateMode);
  FIELD(v, speed);
}

void Animator::OnEnable() { AnimationSystem::Of().Add(this); }
// Find rather than Of: with no runtime or no system there is no list to leave.
void Animator::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

// ---- binding -------------------------------------------------------------------------

void Animator::EnsureBound() const {
  // Compares asset pointers, so assigning the controller or avatar field takes effect at the next
  // query or Tick, while an edit inside the same asset goes unnoticed. The const_cast lets const
  // getters bind on first use. Call this before reading layers_, parameters_ or human_, which are
  // empty or out of date until then.
  if (!bound_ || boundController_ != controller.Get() || boundAvatar_ != avatar.Get())
    const_cast<Animator*>(this)->Bind();
}

void Animator::SetController(AssetRef<AnimatorController> c) {
  controller = std::move(c);
  Bind();
}

// Maps a path to an index in bones_ and adds a slot the first time the object is found. Slots are
// only ever appended, so an index stays valid across rebinds. A path that was not found is not
// remembered, so the next Bind searches for it again.
int Animator::BoneIndex(const std::string& path) {
  if (path.empty()) return kRootBone;
  if (const auto it = bonesByPath_.find(path); it != bonesByPath_.end()) return it->second;
  Transform* t = transform().Find(path);
  if (t == nullptr) return kNoBone;
  BoneSlot slot;
  slot.path = path;
  slot.object = &t->gameObject();
  // The pose the bone had when first bound is what unanimated channels fall back to.
  slot.rest = {t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
  bones_.push_back(std::move(slot));
  const int index = static_cast<int>(bones_.size()) - 1;
  bonesByPath_.emplace(path, index);
  return index;
}

// Stores one bone index per track, in track order, so evaluation goes from track number to bone
// without a path lookup. The clip's address is the key, so a clip used by several states is mapped
// once.
void Animator::BindClip(const AnimationClip& clip) {
  if (clipBones_.count(&clip) != 0) return;
  std::vector<int> map;
  map.reserve(clip.tracks.size());
  for (const BoneTrack& track : clip.tracks) map.push_back(BoneIndex(track.path));
  clipBones_.emplace(&clip, std::move(map));
}

void Animator::BindTree(const BlendTree& tree, int depth) {
  if (depth > kMaxTreeDepth) return;
  for (const BlendChild& child : tree.children) {
    if (child.clip) BindClip(*child.clip);
    for (const BlendTree& sub : child.tree) BindTree(sub, depth + 1);
  }
}

// Rebuilds what depends on the controller and avatar. Layers go back to their default states and
// parameters to their default values, so a call during play loses both. bones_ is not cleared:
// reading the bones again here would take a pose from the middle of an animation as their rest
// pose.
void Animator::Bind() {
  bound_ = true;
  boundController_ = controller.Get();
  boundAvatar_ = avatar.Get();
  graph_ = ControllerGraph::Build(controller.Shared());
  clipBones_.clear();
  parameters_.clear();
  layers_.clear();
  human_.fill(-1);
  if (avatar) {
    for (int b = 0; b < kHumanBoneCount; ++b) {
      const std::string path = avatar->PathOf(static_cast<HumanBodyBones>(b));
      // The path is not empty, so BoneIndex gives a slot or kNoBone; max turns that -2 into the -1
      // that marks a role as unmapped.
      if (!path.empty()) human_[static_cast<size_t>(b)] = std::max(BoneIndex(path), -1);
    }
  }
  if (!graph_) return;
  // Must keep the controller's order, since conditions and speed parameters of the graph are used
  // as direct indices into parameters_.
  for (const AnimatorParameter& p : graph_->Controller().parameters)
    parameters_.push_back({AnimatorHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool, 0.f});
  for (size_t li = 0; li < graph_->Layers().size(); ++li) {
    const GraphLayer& gl = graph_->Layers()[li];
    for (const GraphState& s : gl.states) {
      if (s.source->clip) BindClip(*s.source->clip);
      for (const BlendTree& tree : s.source->blendTree) BindTree(tree, 0);
    }
  }
  for (size_t li = 0; li < graph_->Layers().size(); ++li) {
    const GraphLayer& gl = graph_->Layers()[li];
    LayerRuntime l;
    l.weight = li == 0 ? 1.f : math::Clamp01(gl.source->defaultWeight);
    l.current.state = gl.defaultState;
    layers_.push_back(std::move(l));
  }
  // Masks once every bone is known.
  for (size_t li = 0; li < layers_.size(); ++li) {
    const auto& mask = graph_->Layers()[li].source->mask;
    auto& weights = layers_[li].mask;
    // Without a mask each bone counts fully; with one, bones start at 0 and the listed subtrees
    // are let in. An entry is an object path or, when there is an avatar, the name of a human
    // bone, which is replaced by that bone's path.
    weights.assign(bones_.size(), mask.empty() ? 1.f : 0.f);
    for (const std::string& entry : mask) {
      std::string top = entry;
      if (const auto role = HumanBoneByName(entry); role && avatar) top = avatar->PathOf(*role);
      for (size_t b = 0; b < bones_.size(); ++b)
        if (PathIsUnder(bones_[b].path, top)) weights[b] = 1.f;
    }
  }
}

// ---- parameters ----------------------------------------------------------------------

int Animator::ParamIndex(int id) const {
  EnsureBound();
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].hash == id) return static_cast<int>(i);
  return -1;
}
// Null for an unknown id, so setters ignore it and getters answer 0 or false. The pointer goes
// stale when Bind refills parameters_, so use it at once and do not keep it.
const Animator::ParameterValue* Animator::Param(int id) const {
  const int i = ParamIndex(id);
  return i < 0 ? nullptr : &parameters_[static_cast<size_t>(i)];
}
Animator::ParameterValue* Animator::Param(int id) {
  const int i = ParamIndex(id);
  return i < 0 ? nullptr : &parameters_[static_cast<size_t>(i)];
}

void Animator::SetFloat(int id, float value) {
  if (ParameterValue* p = Param(id); p && p->type == AnimatorParameterType::Float) {
    p->f = value;
    // A later damped call would otherwise carry on with the velocity of an earlier one.
    p->velocity = 0;
  }
}
// Each call takes one step of deltaTime towards the value, so it has to be called repeatedly; the
// velocity is kept in the parameter between calls. With no damp time the value is set at once.
void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
  ParameterValue* p = Param(id);
  if (p == nullptr || p->type != AnimatorParameterType::Float) return;
  if (dampTime <= 0.f) {
    p->f = value;
    p->velocity = 0;
    return;
  }
  p->f = math::SmoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
}
float Animator::GetFloat(int id) const {
  const ParameterValue* p = Param(id);
  return p && p->type == AnimatorParameterType::Float ? p->f : 0.f;
}
void Animator::SetInteger(int id, int value) {
  if (ParameterValue* p = Param(id); p && p->type == AnimatorParameterType::Int) p->i = value;
}
int Animator::GetInteger(int id) const {
  const ParameterValue* p = Param(id);
  return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
  if (ParameterValue* p = Param(id); p && p->type == AnimatorParameterType::Bool) p->b = value;
}
// Triggers can be read as well: true from SetTrigger until a transition uses the trigger up or
// ResetTrigger clears it.
bool Animator::GetBool(int id) const {
  const ParameterValue* p = Param(id);
  return p && (p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger) ? p->b : false;
}
void Animator::SetTrigger(int id) {
  if (ParameterValue* p = Param(id); p && p->type == AnimatorParameterType::Trigger) p->b = true;
}
void Animator::ResetTrigger(int id) {
  if (ParameterValue* p = Param(id); p && p->type == AnimatorParameterType::Trigger) p->b = false;
}
bool Animator::HasParameter(std::string_view name) const { return ParamIndex(StringToHash(name)) >= 0; }

// ---- layers and states ---------------------------------------------------------------

int Animator::LayerCount() const {
  EnsureBound();
  return static_cast<int>(layers_.size());
}
int Animator::GetLayerIndex(std::string_view name) const {
  EnsureBound();
  if (!graph_) return -1;
  for (size_t i = 0; i < graph_->Layers().size(); ++i)
    if (graph_->Layers()[i].source->name == name) return static_cast<int>(i);
  return -1;
}
float Animator::GetLayerWeight(int layer) const {
  EnsureBound();
  return layer >= 0 && layer < static_cast<int>(layers_.size()) ? layers_[static_cast<size_t>(layer)].weight : 0.f;
}
void Animator::SetLayerWeight(int layer, float weight) {
  EnsureBound();
  // The first layer always weighs 1.
  if (layer > 0 && layer < static_cast<int>(layers_.size()))
    layers_[static_cast<size_t>(layer)].weight = math::Clamp01(weight);
}

// Switches at once, without a blend, and drops a running transition. A negative layer searches
// from layer 0 up and takes the first that has the state; otherwise just the given layer is tried.
// A normalizedTime of 0.5 starts halfway through. The previous time is set to the same value, so
// the jump itself yields no root motion and passes over no events.
bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
  EnsureBound();
  for (int li = layer < 0 ? 0 : layer; graph_ && li < static_cast<int>(layers_.size()); ++li) {
    const int s = graph_->FindState(li, state);
    if (s >= 0) {
      LayerRuntime& l = layers_[static_cast<size_t>(li)];
      l.inTransition = false;
      l.next = {};
      l.current = {s, normalizedTime, normalizedTime, true};
      return true;
    }
    if (layer >= 0) break;
  }
  Log::Warning(Str("Animator on '", gameObject().Name(), "': no state '", state, "' to play"));
  return false;
}

// Searches layers as Play does, but the current state goes on playing while the new one fades in.
// With seconds at 0 or less the switch is immediate.
bool Animator::CrossFade(std::string_view state, float seconds, int layer, float normalizedTime) {
  EnsureBound();
  for (int li = layer < 0 ? 0 : layer; graph_ && li < static_cast<int>(layers_.size()); ++li) {
    const int s = graph_->FindState(li, state);
    if (s >= 0) {
      StartTransition(layers_[static_cast<size_t>(li)], s, seconds, normalizedTime);
      return true;
    }
    if (layer >= 0) break;
  }
  Log::Warning(Str("Animator on '", gameObject().Name(), "': no state '", state, "' to blend into"));
  return false;
}

namespace {
AnimatorStateInfo InfoOf(const ControllerGraph* graph, int layer, int state, float time, float length, float speed) {
  AnimatorStateInfo info;
  // No graph or no state leaves the defaults.
  if (graph == nullptr || state < 0) return info;
  const GraphState& s = graph->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  info.fullPath = s.fullPath;
  info.relativePath = s.relativePath;
  info.tag = s.source->tag;
  info.fullPathHash = s.fullPathHash;
  info.shortNameHash = s.shortNameHash;
  info.normalizedTime = time;
  info.length = length;
  info.speed = speed;
  const AnimationClip* clip = s.source->clip.Get();
  // A blend tree state reports loop whatever its clips do, in line with how Passes treats its exit
  // times.
  info.loop = s.source->blendTree.empty() ? clip != nullptr && clip->Loops() : true;
  return info;
}
}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  EnsureBound();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const Playing& p = layers_[static_cast<size_t>(layer)].current;
  return InfoOf(graph_.get(), layer, p.state, p.time, StateLength(layer, p.state), StateSpeed(layer, p.state));
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  EnsureBound();
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
  const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
  // The next state has meaning only while the layer is in a transition.
  if (!l.inTransition) return {};
  return InfoOf(graph_.get(), layer, l.next.state, l.next.time, StateLength(layer, l.next.state),
                StateSpeed(layer, l.next.state));
}

bool Animator::IsInTransition(int layer) const {
  EnsureBound();
  return layer >= 0 && layer < static_cast<int>(layers_.size()) && layers_[static_cast<size_t>(layer)].inTransition;
}

// Blended length in seconds: each child's length divided by its time scale, then weighted. Lengths
// of 1 s and 2 s at weight 0.5 each, the second with time scale 2, give 0.5 * 1 + 0.5 * 2 / 2 = 1
// s. The sign of the scale is dropped, and a scale near 0 counts as 1 so the division stays
// finite.
float Animator::TreeLength(const BlendTree& tree, int depth) const {
  if (depth > kMaxTreeDepth) return 0.f;
  const std::vector<float> w = TreeWeights(tree);
  float length = 0;
  for (size_t i = 0; i < tree.children.size(); ++i) {
    const BlendChild& c = tree.children[i];
    float childLength = c.clip ? c.clip->length : 0.f;
    if (!c.tree.empty()) childLength = TreeLength(c.tree.front(), depth + 1);
    const float scale = std::fabs(c.timeScale) > 1e-4f ? std::fabs(c.timeScale) : 1.f;
    length += w[i] * childLength / scale;
  }
  return length;
}

float Animator::StateLength(int layer, int state) const {
  if (!graph_ || state < 0) return 0.f;
  const AnimatorState& s = *graph_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].source;
  if (!s.blendTree.empty()) return TreeLength(s.blendTree.front(), 0);
  return s.clip ? s.clip->length : 0.f;
}

// The speed parameter multiplies the state's own speed: 1.5 with a parameter of 2 gives 3.
// StateLength leaves speed out; Advance combines the two.
float Animator::StateSpeed(int layer, int state) const {
  if (!graph_ || state < 0) return 1.f;
  const GraphState& s = graph_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
  float v = s.source->speed;
  if (s.speedParameter >= 0) v *= parameters_[static_cast<size_t>(s.speedParameter)].f;
  return v;
}

// Computed afresh on each call from the current parameters, so state length and clip mix follow a
// change at once. Callers index the result by child, which is why thresholds and points are pushed
// for every child, in order. A missing parameter counts as 0.
std::vector<float> Animator::TreeWeights(const BlendTree& tree) const {
  const auto value = [this](const std::string& name) {
    const ParameterValue* p = Param(AnimatorHash(name));
    if (p == nullptr) return 0.f;
    return p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
  };
  if (tree.type == BlendTreeType::Simple1D) {
    std::vector<float> thresholds;
    for (const BlendChild& c : tree.children) thresholds.push_back(c.threshold);
    return BlendWeights::Linear(thresholds, value(tree.parameter));
  }
  std::vector<Vec2> points;
  for (const BlendChild& c : tree.children) points.push_back(c.position);
  return BlendWeights::GradientBand(points, Vec2(value(tree.parameter), value(tree.parameterY)));
}

// ---- state machine -------------------------------------------------------------------

bool Animator::Passes(const GraphTransition& t, const LayerRuntime& l, bool anyState) const {
  // A transition passes when all its conditions hold and its exit time, if it has one, is reached;
  // with neither conditions nor exit time it never does. An any-state transition into the state
  // already playing needs canTransitionToSelf, or a condition that stays true would restart that
  // state over and over.
  if (t.destination < 0) return false;
  if (anyState && !t.source->canTransitionToSelf && t.destination == l.current.state) return false;
  for (const GraphCondition& c : t.conditions) {
    const ParameterValue& p = parameters_[static_cast<size_t>(c.parameter)];
    const float v = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = p.b; break;
      case ConditionMode::IfNot: ok = !p.b; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      // The threshold is a float even for an int parameter, so it is rounded first: 2.9999 counts
      // as 3. Floats are compared exactly.
      case ConditionMode::Equals:
        ok = p.type == AnimatorParameterType::Int ? p.i == math::RoundToInt(c.threshold) : v == c.threshold;
        break;
      case ConditionMode::NotEqual:
        ok = p.type == AnimatorParameterType::Int ? p.i != math::RoundToInt(c.threshold) : v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  if (!t.source->hasExitTime) return !t.conditions.empty();
  const float exit = t.source->exitTime;
  const float from = l.current.previous, to = l.current.time;
  // The layer number is worked out from the address, so l must be an element of layers_ and not a
  // copy.
  const int layerIndex = static_cast<int>(&l - layers_.data());
  const AnimatorState& s =
      *graph_->Layers()[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(l.current.state)].source;
  const bool loops = !s.blendTree.empty() || (s.clip && s.clip->Loops());
  // A looping state offers an exit time below 1 once per pass; otherwise once reached it stays open.
  if (loops && exit < 1.f) return std::floor(to - exit) > std::floor(from - exit);
  return to >= exit;
}

// The offset is the normalised time at which the destination starts. During a running transition
// this replaces the state that was fading in, while the current state stays the one being left and
// the fade starts again from 0. Without a duration the destination becomes current at once, so
// transitionDuration is above 0 whenever inTransition is set.
void Animator::StartTransition(LayerRuntime& l, int destination, float durationSeconds, float offset) {
  l.next = {destination, offset, offset, true};
  if (durationSeconds <= 0.f) {
    l.current = l.next;
    l.next = {};
    l.inTransition = false;
    return;
  }
  l.inTransition = true;
  l.transitionTime = 0;
  l.transitionDuration = durationSeconds;
}

// Moves one layer on by dt, then looks for a transition to start. While one is running, and in the
// tick in which it ends, no other is tested, so a state that was faded in gets its first test a
// tick later.
void Animator::Advance(int layer, float dt) {
  LayerRuntime& l = layers_[static_cast<size_t>(layer)];
  if (l.current.state < 0) return;
  const auto step = [&](Playing& p) {
    const float length = StateLength(layer, p.state);
    p.previous = p.time;
    // The step is in passes, not seconds: dt 0.1 s, speed 1.5 and length 2 s give 0.1 * 1.5 / 2 =
    // 0.075. A state without length stands still instead of dividing by 0.
    if (length > 1e-6f) p.time += dt * StateSpeed(layer, p.state) / length;
  };
  step(l.current);
  if (l.inTransition) {
    step(l.next);
    l.transitionTime += dt;
    if (l.transitionTime >= l.transitionDuration) {
      // The new state brings its previous time along, so its root motion and events continue
      // without a gap.
      l.current = l.next;
      l.next = {};
      l.inTransition = false;
    }
    return;
  }
  const GraphLayer& gl = graph_->Layers()[static_cast<size_t>(layer)];
  const auto fire = [&](const GraphTransition& t) {
    // Layers advance in order and share parameters_, so a trigger used here is already gone for
    // the layers that follow in the same tick.
    for (const GraphCondition& c : t.conditions) {
      ParameterValue& p = parameters_[static_cast<size_t>(c.parameter)];
      if (p.type == AnimatorParameterType::Trigger) p.b = false;  // a trigger is used up by the transition it fires
    }
    const float length = StateLength(layer, l.current.state);
    // Without a fixed duration the value is a fraction of the current state's length: 0.25 of a 2
    // s state blends for 0.5 s.
    const float seconds = t.source->hasFixedDuration ? t.source->duration : t.source->duration * length;
    StartTransition(l, t.destination, seconds, t.source->offset);
  };
  // Any-state transitions are tried before the state's own, and the first that passes in list
  // order wins.
  for (const GraphTransition& t : gl.anyState)
    if (Passes(t, l, true)) return fire(t);
  for (const GraphTransition& t : gl.states[static_cast<size_t>(l.current.state)].transitions)
    if (Passes(t, l, false)) return fire(t);
}

// ---- motions -------------------------------------------------------------------------

void Animator::CollectTree(const BlendTree& tree, float weight, const Playing& p, bool entered,
                           std::vector<Motion>& out, int depth) const {
  // Flattens nested trees into motions whose weight is the product along the way: 0.5 outside and
  // 0.4 inside give 0.2. The clips share the state's normalised time, so clips of different
  // lengths stay in step. A child at weight 0 is left out, and its events do not fire.
  if (depth > kMaxTreeDepth) return;
  const std::vector<float> w = TreeWeights(tree);
  for (size_t i = 0; i < tree.children.size(); ++i) {
    if (w[i] <= 0.f) continue;
    const BlendChild& c = tree.children[i];
    if (!c.tree.empty())
      CollectTree(c.tree.front(), weight * w[i], p, entered, out, depth + 1);
    else if (c.clip)
      out.push_back({c.clip.Get(), weight * w[i], p.previous, p.time, entered});
  }
}

void Animator::CollectMotions(int layer, std::vector<Motion>& out) const {
  out.clear();
  const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
  const float blend = l.inTransition && l.transitionDuration > 0.f ? math::Clamp01(l.transitionTime / l.transitionDuration) : 0.f;
  const auto add = [&](const Playing& p, float weight) {
    // A state just entered still counts at weight 0, so its entry events fire.
    if (p.state < 0 || weight < 0.f) return;
    const AnimatorState& s = *graph_->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)].source;
    if (!s.blendTree.empty())
      CollectTree(s.blendTree.front(), weight, p, p.entered, out, 0);
    else if (s.clip)
      out.push_back({s.clip.Get(), weight, p.previous, p.time, p.entered});
  };
  // The two weights add up to 1: 0.1 s into a 0.4 s transition the old state has 0.75 and the new
  // one 0.25.
  add(l.current, l.inTransition ? 1.f - blend : 1.f);
  if (l.inTransition) add(l.next, blend);
}

// ---- pose ----------------------------------------------------------------------------

void Animator::EvaluatePose() {
  // Mixes the layers from the bottom up into pose_, one local pose per bone. It starts from the
  // rest poses and not from the present transforms, so the last tick's pose and IK do not feed
  // back into the new one.
  const size_t n = bones_.size();
  pose_.resize(n);
  for (size_t b = 0; b < n; ++b) pose_[b] = bones_[b].rest;
  accPosition_.resize(n);
  accRotation_.resize(n);
  accScale_.resize(n);
  accWeight_.resize(n);
  layerMotions_.resize(layers_.size());
  for (size_t li = 0; li < layers_.size(); ++li) {
    std::vector<Motion>& motions = layerMotions_[li];
    // Collected before the weight test below, because RootMotion and CurvesAndEvents read these
    // lists later; events of a layer at weight 0 still fire.
    CollectMotions(static_cast<int>(li), motions);
    const LayerRuntime& l = layers_[li];
    if (l.weight <= 0.f || motions.empty()) continue;
    const bool additive = li > 0 && graph_->Layers()[li].source->blending == LayerBlending::Additive;
    if (additive) {
      for (const Motion& m : motions) {
        const std::vector<int>& map = clipBones_.at(m.clip);
        // From passes to seconds, then into the clip: time 1.25 in a looping 2 s clip is 2.5 s,
        // sampled at 0.5 s.
        const float t = m.clip->WrapTime(m.time * m.clip->length);
        for (size_t ti = 0; ti < map.size(); ++ti) {
          // Skips tracks whose object was not found and the root track, which RootMotion handles.
          if (map[ti] < 0) continue;
          const auto b = static_cast<size_t>(map[ti]);
          const float w = m.weight * l.weight * l.mask[b];
          if (w <= 0.f) continue;
          const BoneTrack& track = m.clip->tracks[ti];
          // An additive clip contributes its change since its own first frame: a bone at 1.0 there
          // and at 1.4 now, with weight 0.5, moves by 0.2. Both samples fall back on the same rest
          // pose, so a channel the track lacks comes out as no change.
          const TrackSample first = AnimationClip::Sample(track, 0.f, bones_[b].rest);
          const TrackSample now = AnimationClip::Sample(track, t, bones_[b].rest);
          pose_[b].position += (now.position - first.position) * w;
          pose_[b].rotation = math::Normalize(math::Slerp(math::Identity(), now.rotation * math::Inverse(first.rotation), w) *
                                              pose_[b].rotation);
          pose_[b].scale *= Vec3(1.f) + (now.scale / first.scale - Vec3(1.f)) * w;
        }
      }
      continue;
    }
    std::fill(accPosition_.begin(), accPosition_.end(), Vec3(0.f));
    // All zeros rather than identity, which would pull the sum towards no rotation.
    std::fill(accRotation_.begin(), accRotation_.end(), Quat(0, 0, 0, 0));
    std::fill(accScale_.begin(), accScale_.end(), Vec3(0.f));
    std::fill(accWeight_.begin(), accWeight_.end(), 0.f);
    for (const Motion& m : motions) {
      const std::vector<int>& map = clipBones_.at(m.clip);
      const float t = m.clip->WrapTime(m.time * m.clip->length);
      for (size_t ti = 0; ti < map.size(); ++ti) {
        if (map[ti] < 0) continue;
        const auto b = static_cast<size_t>(map[ti]);
        // The pose beneath is the fallback, so a track with rotations alone leaves position and
        // scale as the lower layers set them.
        const TrackSample s = AnimationClip::Sample(m.clip->tracks[ti], t, pose_[b]);
        accPosition_[b] += s.position * m.weight;
        // Samples are flipped to the same side as the pose beneath; otherwise q and -q, which are
        // one rotation, would cancel out in the sum.
        const Quat q = glm::dot(s.rotation, pose_[b].rotation) < 0.f ? -s.rotation : s.rotation;
        accRotation_[b] = accRotation_[b] + q * m.weight;
        accScale_[b] += s.scale * m.weight;
        accWeight_[b] += m.weight;
      }
    }
    for (size_t b = 0; b < n; ++b) {
      if (accWeight_[b] <= 0.f) continue;
      // What the layer's motions leave unweighted keeps the pose beneath.
      const float rest = std::max(0.f, 1.f - accWeight_[b]);
      // A bone that only the incoming clip moves, at weight 0.3, becomes 0.3 of the clip and 0.7
      // of the pose beneath. A sum above 1 leaves no rest and is scaled back by this total.
      const float total = accWeight_[b] + rest;
      const Vec3 position = (accPosition_[b] + pose_[b].position * rest) / total;
      const Quat rotation = math::Normalize(accRotation_[b] + pose_[b].rotation * rest);
      const Vec3 scale = (accScale_[b] + pose_[b].scale * rest) / total;
      // Layer weight and mask act on the finished mix, so a masked-out bone keeps what the lower
      // layers gave it.
      const float w = l.weight * l.mask[b];
      if (w >= 1.f) {
        pose_[b] = {position, rotation, scale};
      } else if (w > 0.f) {
        pose_[b].position += (position - pose_[b].position) * w;
        pose_[b].rotation = math::Slerp(pose_[b].rotation, rotation, w);
        pose_[b].scale += (scale - pose_[b].scale) * w;
      }
    }
  }
}

// Compares with the live transforms, not with the pose written last time, so bones moved in
// between, for instance by IKPass, return to the animated pose. A bone whose object is gone is
// skipped, but its slot and index remain.
void Animator::WritePose() {
  for (size_t b = 0; b < bones_.size(); ++b) {
    GameObject* bone = bones_[b].object.Get();
    if (bone == nullptr) continue;
    Transform& t = bone->transform();
    // Only real changes, so still bones keep their cached world pose.
    if (t.LocalPosition() != pose_[b].position) t.SetLocalPosition(pose_[b].position);
    if (t.LocalRotation() != pose_[b].rotation) t.SetLocalRotation(pose_[b].rotation);
    if (t.LocalScale() != pose_[b].scale) t.SetLocalScale(pose_[b].scale);
  }
}

// Works out how far the root tracks of layer 0 moved and turned the object in this tick, then lets
// the move handlers or the built-in step use the result. The mean covers only clips that have a
// root track, so a clip without one does not slow the move. dt serves just for velocity_.
void Animator::RootMotion(float dt) {
  Vec3 position(0.f);
  Quat rotation(0, 0, 0, 0);
  float weight = 0;
  if (!layerMotions_.empty()) {
    for (const Motion& m : layerMotions_[0]) {
      const int root = m.clip->RootTrack();
      if (root < 0 || m.clip->length <= 0.f) continue;
      const BoneTrack& track = m.clip->tracks[static_cast<size_t>(root)];
      const TrackSample none;
      const float length = m.clip->length;
      const auto at = [&](float clipTime) { return AnimationClip::Sample(track, clipTime, none); };
      // Each piece's move is taken in the root's frame at the piece's start, then chained.
      Vec3 p(0.f);
      Quat r(1, 0, 0, 0);
      const auto piece = [&](const TrackSample& a, const TrackSample& b) {
        const Quat inv = math::Inverse(a.rotation);
        p += r * (inv * (b.position - a.position));
        r = math::Normalize(r * (inv * b.rotation));
      };
      const float loops = m.clip->Loops() ? LoopsBetween(m.previous, m.time) : 0.f;
      const float from = m.clip->WrapTime(m.previous * length), to = m.clip->WrapTime(m.time * length);
      if (loops <= 0.f || m.clip->wrapMode != ClipWrapMode::Loop) {
        piece(at(from), at(to));
      } else {
        // From 0.9 to 2.2 two ends are crossed, so the move is 0.9 to the end, one whole pass,
        // then the start to 0.2. Comparing just the two wrapped times would read the jump back to
        // the start as a backward move. The cap allows at most seven whole passes in a tick.
        const TrackSample start = at(0.f), end = at(length);
        piece(at(from), end);
        for (int k = 1; k < static_cast<int>(std::min(loops, 8.f)); ++k) piece(start, end);
        piece(start, at(to));
      }
      position += p * m.weight;
      rotation = rotation + (glm::dot(r, Quat(1, 0, 0, 0)) < 0.f ? -r : r) * m.weight;
      weight += m.weight;
    }
  }
  const Quat world = transform().Rotation();
  if (weight > 0.f) {
    const Quat local = math::Normalize(rotation);
    // Scale and the object's rotation take the local move to world space. The turn is put between
    // world and its inverse, so applying it from the left, as ApplyBuiltinRootMotion does, gives
    // world * local.
    deltaPosition_ = world * (transform().LossyScale() * (position / weight));
    deltaRotation_ = math::Normalize(world * local * math::Inverse(world));
  } else {
    deltaPosition_ = Vec3(0.f);
    deltaRotation_ = math::Identity();
  }
  velocity_ = dt > 0.f ? deltaPosition_ / dt : Vec3(0.f);

  // Deltas and velocity_ are set by now, so handlers can read them. One enabled handler is enough
  // to replace the built-in motion, whatever applyRootMotion says.
  bool handled = false;
  for (const auto& c : gameObject().Components()) {
    auto* handler = detail::ComponentAs<AnimatorMoveHandler>(c.get());
    if (handler == nullptr || !c->IsActiveAndEnabled()) continue;
    handled = true;
    CallSafely(*c, "OnAnimatorMove", [handler] { handler->OnAnimatorMove(); });
  }
  if (!handled && applyRootMotion) ApplyBuiltinRootMotion();
}

// Adds the deltas of the latest RootMotion call; a second call in the same tick would move the
// object twice.
void Animator::ApplyBuiltinRootMotion() {
  Transform& t = transform();
  t.SetPositionAndRotation(t.Position() + deltaPosition_, math::Normalize(deltaRotation_ * t.Rotation()));
}

// Works on the motion lists EvaluatePose left. Curve values are written before events go out, so
// event handlers see this tick's values. Advance has already run, so transitions react to a
// curve-driven parameter in the next tick at the earliest.
void Animator::CurvesAndEvents() {
  // Parameter and property curves: the weighted mean over every playing clip that has them.
  struct Sum {
    int parameter;
    const PropertyCurve* property;
    float value;
    float weight;
  };
  // One entry per target: a parameter entry holds its index and no property, a property entry
  // holds -1, so the two searches below cannot match each other's entries.
  std::vector<Sum> sums;
  for (size_t li = 0; li < layerMotions_.size(); ++li) {
    const float layerWeight = layers_[li].weight;
    for (const Motion& m : layerMotions_[li]) {
      const float t = m.clip->WrapTime(m.time * m.clip->length);
      const float w = m.weight * (li == 0 ? 1.f : layerWeight);
      for (const ParameterCurve& c : m.clip->curves) {
        const int p = ParamIndex(AnimatorHash(c.parameter));
        if (p < 0 || parameters_[static_cast<size_t>(p)].type != AnimatorParameterType::Float) continue;
        auto it = std::find_if(sums.begin(), sums.end(), [p](const Sum& s) { return s.parameter == p; });
        if (it == sums.end()) it = sums.insert(sums.end(), Sum{p, nullptr, 0.f, 0.f});
        it->value += c.curve.Evaluate(t) * w;
        it->weight += w;
      }
      for (const PropertyCurve& c : m.clip->properties) {
        auto it = std::find_if(sums.begin(), sums.end(), [&c](const Sum& s) {
          return s.property != nullptr && s.property->path == c.path && s.property->component == c.component &&
                 s.property->field == c.field;
        });
        if (it == sums.end()) it = sums.insert(sums.end(), Sum{-1, &c, 0.f, 0.f});
        it->value += c.curve.Evaluate(t) * w;
        it->weight += w;
      }
    }
  }
  for (const Sum& s : sums) {
    if (s.weight <= 0.f) continue;
    // Divides by the weight of the clips that have the curve: 2 at weight 0.25 and 4 at weight
    // 0.75 give 3.5. If just the first clip has it, the result is 2 and not 0.5.
    const float value = s.value / s.weight;
    if (s.parameter >= 0) {
      parameters_[static_cast<size_t>(s.parameter)].f = value;
      continue;
    }
    Transform* target = s.property->path.empty() ? &transform() : transform().Find(s.property->path);
    if (target == nullptr) continue;
    // The first component with that type name takes the value; further ones of the same type are
    // left alone.
    for (const auto& c : target->gameObject().Components())
      if (c->TypeName() == s.property->component) {
        PropertyWriter::Write(*c, s.property->field, value);
        break;
      }
  }

  // Events: each at its time, once per pass of its clip.
  std::vector<const AnimationEvent*> due;
  for (const auto& motions : layerMotions_) {
    for (const Motion& m : motions) {
      const float length = m.clip->length;
      if (m.clip->events.empty() || length <= 0.f) continue;
      // Play time in seconds, not wrapped. An event is due after from, up to and including to, so
      // one that falls on a tick boundary fires once. The entered flag adds the start itself;
      // without it an event at the very time a state begins would be missed. Weight is not tested,
      // so clips that are fading out fire too.
      const float from = m.previous * length, to = m.time * length;
      for (const AnimationEvent& e : m.clip->events) {
        if (!m.clip->Loops()) {
          if ((e.time > from || (m.entered && e.time == from)) && e.time <= to) due.push_back(&e);
          continue;
        }
        // Starts at the first pass whose event time is not before from. With length 2, an event at
        // 0.5 and a tick from 1.9 to 4.6, k = ceil(0.7) = 1 gives 2.5, then 4.5; 6.5 is past the
        // tick and ends the loop. The guard limits an event to 16 passes per tick.
        float k = std::ceil((from - e.time) / length);
        for (int guard = 0; guard < 16; ++guard, k += 1.f) {
          const float at = e.time + k * length;
          if (at > to) break;
          if (at > from || (m.entered && at == from)) due.push_back(&e);
        }
      }
    }
  }
  // Sent after the walk over layerMotions_ has ended, so handler code does not run inside it. The
  // order follows layer, motion and the clip's event list, not event time.
  for (const AnimationEvent* e : due) gameObject().SendMessage(e->function, *e);
}

// ---- humanoid and IK -----------------------------------------------------------------

bool Animator::IsHuman() const {
  // The hips decide: if the avatar's hips path was not found under this object, it does not count
  // as human and IKPass does nothing.
  EnsureBound();
  return human_[static_cast<size_t>(HumanBodyBones::Hips)] >= 0;
}

// Null when the role is unmapped, its path was not found in Bind, or the bone's object is gone, so
// callers have to test it.
Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
  EnsureBound();
  const auto i = static_cast<size_t>(bone);
  if (i >= human_.size() || human_[i] < 0) return nullptr;
  GameObject* go = bones_[static_cast<size_t>(human_[i])].object.Get();
  return go ? &go->transform() : nullptr;
}

namespace {
HumanBodyBones EndOf(AvatarIKGoal goal) {
  switch (goal) {
    case AvatarIKGoal::LeftFoot: return HumanBodyBones::LeftFoot;
    case AvatarIKGoal::RightFoot: return HumanBodyBones::RightFoot;
    case AvatarIKGoal::LeftHand: return HumanBodyBones::LeftHand;
    case AvatarIKGoal::RightHand: return HumanBodyBones::RightHand;
  }
  return HumanBodyBones::Hips;
}
}  // namespace

// The enum value is the index into goals_. IKPass resets the goals before it calls the
// OnAnimatorIK handlers, so values set outside a handler are overwritten, and weights must be set
// again in each pass.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vec3& position) { goals_[static_cast<size_t>(goal)].position = position; }
void Animator::SetIKRotation(AvatarIKGoal goal, const Quat& rotation) { goals_[static_cast<size_t>(goal)].rotation = rotation; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  goals_[static_cast<size_t>(goal)].positionWeight = math::Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
  goals_[static_cast<size_t>(goal)].rotationWeight = math::Clamp01(weight);
}
Vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].position; }
Quat Animator::GetIKRotation(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return goals_[static_cast<size_t>(goal)].rotationWeight; }
// Copies the target's present world pose; to follow a moving target, call it in every pass.
void Animator::HoldIKGoal(AvatarIKGoal goal, const Transform& target, float weight) {
  SetIKPositionWeight(goal, weight);
  SetIKRotationWeight(goal, weight);
  SetIKPosition(goal, target.Position());
  SetIKRotation(goal, target.Rotation());
}

void Animator::SetLookAtPosition(const Vec3& position) { lookAtPosition_ = position; }
void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
  lookAtWeight_ = math::Clamp01(weight);
  lookAtBody_ = math::Clamp01(body);
  lookAtHead_ = math::Clamp01(head);
  lookAtEyes_ = math::Clamp01(eyes);
  lookAtClamp_ = math::Clamp01(clamp);
}

Vec3 Animator::BodyPosition() const {
  // During the pass this is the pending value, including what an earlier handler set; outside it
  // is the live pose of the hips, or of the object itself without hips.
  if (inIKPass_) return bodyPosition_;
  const Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
  return hips ? hips->Position() : transform().Position();
}
Quat Animator::BodyRotation() const {
  if (inIKPass_) return bodyRotation_;
  const Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
  return hips ? hips->Rotation() : transform().Rotation();
}
// Only stores the value; IKPass moves the hips once the handlers are done. It clears the flag
// before they run, so a value set outside the pass is dropped.
void Animator::SetBodyPosition(const Vec3& position) {
  bodyPosition_ = position;
  bodyPositionSet_ = true;
}
void Animator::SetBodyRotation(const Quat& rotation) {
  bodyRotation_ = rotation;
  bodyRotationSet_ = true;
}

void Animator::IKPass() {
  if (!graph_ || !IsHuman()) return;
  bool any = false;
  for (const GraphLayer& l : graph_->Layers()) any = any || l.source->ikPass;
  if (!any) return;
  // Goals start at the limb's animated world pose with weight 0. A handler can read where the clip
  // put a foot and adjust from there, and a goal that no handler touches has no effect.
  for (size_t g = 0; g < goals_.size(); ++g) {
    const Transform* end = GetBoneTransform(EndOf(static_cast<AvatarIKGoal>(g)));
    goals_[g] = end ? Goal{end->Position(), end->Rotation(), 0.f, 0.f} : Goal{};
  }
  lookAtWeight_ = 0;
  Transform* hips = GetBoneTransform(HumanBodyBones::Hips);
  bodyPosition_ = hips->Position();
  bodyRotation_ = hips->Rotation();
  bodyPositionSet_ = bodyRotationSet_ = false;

  inIKPass_ = true;
  std::vector<std::pair<Component*, AnimatorIKHandler*>> handlers;
  for (const auto& c : gameObject().Components())
    if (auto* h = detail::ComponentAs<AnimatorIKHandler>(c.get()); h && c->IsActiveAndEnabled()) handlers.emplace_back(c.get(), h);
  for (size_t li = 0; li < graph_->Layers().size(); ++li) {
    if (!graph_->Layers()[li].source->ikPass) continue;
    // Each handler runs once per layer that asks for IK, and they all write to the same goals; the
    // result is applied once, after the last call.
    for (auto& [component, handler] : handlers)
      CallSafely(*component, "OnAnimatorIK", [h = handler, li] { h->OnAnimatorIK(static_cast<int>(li)); });
  }
  inIKPass_ = false;

  // Hips first, then the look-at chain, then the limbs. Each step carries the bones below it
  // along, so limbs solved earlier would be dragged off their goals.
  if (bodyPositionSet_) hips->SetPosition(bodyPosition_);
  if (bodyRotationSet_) hips->SetRotation(bodyRotation_);

  if (lookAtWeight_ > 0.f) {
    std::vector<Transform*> chain;
    int heads = 0;
    for (HumanBodyBones b : {HumanBodyBones::Spine, HumanBodyBones::Chest, HumanBodyBones::UpperChest}) {
      if (Transform* t = GetBoneTransform(b)) chain.push_back(t);
    }
    for (HumanBodyBones b : {HumanBodyBones::Neck, HumanBodyBones::Head}) {
      if (Transform* t = GetBoneTransform(b)) {
        chain.push_back(t);
        ++heads;
      }
    }
    // The chain runs from spine to head, with heads counting the neck and head bones at its end;
    // without either the look-at is skipped. The last argument falls from 180 degrees at clamp 0
    // through 90 at 0.5 to 0 at 1.
    if (heads > 0)
      LimbIK::LookAt(chain, heads, lookAtPosition_, lookAtWeight_, lookAtBody_, lookAtHead_, 180.f * (1.f - lookAtClamp_));
  }

  const Vec3 forward = transform().Forward();
  struct Limb {
    AvatarIKGoal goal;
    HumanBodyBones upper, lower, end;
    Vec3 bend;
  };
  // The last entry is the bend direction given to the solver: the object's forward for the legs,
  // backward for the arms.
  const Limb limbs[] = {
      {AvatarIKGoal::LeftFoot, HumanBodyBones::LeftUpperLeg, HumanBodyBones::LeftLowerLeg, HumanBodyBones::LeftFoot, forward},
      {AvatarIKGoal::RightFoot, HumanBodyBones::RightUpperLeg, HumanBodyBones::RightLowerLeg, HumanBodyBones::RightFoot, forward},
      {AvatarIKGoal::LeftHand, HumanBodyBones::LeftUpperArm, HumanBodyBones::LeftLowerArm, HumanBodyBones::LeftHand, -forward},
      {AvatarIKGoal::RightHand, HumanBodyBones::RightUpperArm, HumanBodyBones::RightLowerArm, HumanBodyBones::RightHand, -forward},
  };
  for (const Limb& limb : limbs) {
    const Goal& g = goals_[static_cast<size_t>(limb.goal)];
    Transform* upper = GetBoneTransform(limb.upper);
    Transform* lower = GetBoneTransform(limb.lower);
    Transform* end = GetBoneTransform(limb.end);
    if (upper == nullptr || lower == nullptr || end == nullptr) continue;
    if (g.positionWeight > 0.f) LimbIK::SolveTwoBone(*upper, *lower, *end, g.position, g.positionWeight, limb.bend);
    // Comes after the position solve, because turning the upper and lower bones turns the end bone
    // with them.
    if (g.rotationWeight > 0.f) end->SetRotation(math::Slerp(end->Rotation(), g.rotation, g.rotationWeight));
  }
}

// ---- the update ----------------------------------------------------------------------

void Animator::Tick(float deltaTime) {
  EnsureBound();
  if (!graph_) return;
  // The animator's speed scales state times and transitions alike; at 0 the states stand still,
  // while the pose and IK are still applied.
  const float dt = deltaTime * speed;
  for (size_t li = 0; li < layers_.size(); ++li) Advance(static_cast<int>(li), dt);
  EvaluatePose();
  WritePose();
  // Takes the unscaled deltaTime: the move already contains speed through the state times, so at
  // speed 2 both the move and velocity_ double. Dividing by dt would cancel that out.
  RootMotion(deltaTime);
  CurvesAndEvents();
  // Cleared once events are collected. At speed 0 the time does not move, and an event at the
  // entry time would otherwise fire in each tick.
  for (LayerRuntime& l : layers_) l.current.entered = l.next.entered = false;
  IKPass();
}

}  // namespace engine
