#pragma once
// Plays an AnimatorController on this object's bones. Each update (in the frame's
// animation phase, in the physics step, or in unscaled time, by `updateMode`):
//   state machines advance (transitions by conditions and exit time) → clips and blend
//   trees are sampled and layered (override or additive, masked) → the pose is written to
//   the bones → root motion (handlers, else applied when `applyRootMotion`) → parameter
//   curves, property curves and events → the IK pass of each `ikPass` layer (handlers
//   set goals) → body, look-at, feet and hands solved.
// After the update the bones' local poses are plain transforms: late-frame code may
// overwrite them (ragdoll blending) and they stay until the next update.
// Taking another controller (SetController, or assigning `controller`) starts its default
// states with its own parameter defaults.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/anim/ControllerGraph.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };

struct AnimatorStateInfo {
  std::string fullPath;  // "Base Layer.Locomotion.Idle"; empty when the layer plays nothing
  std::string relativePath;
  std::string tag;
  int fullPathHash = 0;
  int shortNameHash = 0;
  float normalizedTime = 0;  // 1 per pass through the state's motion; grows past 1
  float length = 0;          // s, at speed 1
  float speed = 1;
  bool loop = false;
  // The full path, the path within the layer, or the short name.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view t) const { return tag == t; }
};

class Animator final : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  AssetRef<AnimatorController> controller;
  AssetRef<Avatar> avatar;
  bool applyRootMotion = false;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1;  // playback rate of every layer

  void Fields(FieldVisitor& v) override;

  static int StringToHash(std::string_view name) { return AnimatorHash(name); }

  // Parameters, by name or by StringToHash id. Unknown names and wrong types are ignored
  // (reads give 0/false).
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  void SetFloat(int id, float value);
  // Eases towards `value` with a critically damped spring taking about `dampTime` s.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    SetFloat(StringToHash(name), value, dampTime, deltaTime);
  }
  void SetFloat(int id, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  float GetFloat(int id) const;
  void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
  void SetInteger(int id, int value);
  int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
  int GetInteger(int id) const;
  void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
  void SetBool(int id, bool value);
  bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
  bool GetBool(int id) const;
  // A trigger stays set until a transition that tests it fires, or until reset.
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void SetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  bool HasParameter(std::string_view name) const;

  int LayerCount() const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Starts a state from `normalizedTime` at once, dropping any transition. `layer` -1:
  // the first layer that has the state. False (logged) when there is no such state.
  bool Play(std::string_view state, int layer = -1, float normalizedTime = 0);
  // Blends into a state over `seconds`.
  bool CrossFade(std::string_view state, float seconds, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  void SetController(AssetRef<AnimatorController> c);

  // Root motion of the last update: world-space move and turn of this object.
  Vec3 DeltaPosition() const { return deltaPosition_; }
  Quat DeltaRotation() const { return deltaRotation_; }
  Vec3 Velocity() const { return velocity_; }
  // Moves this object by the last update's root motion (for move handlers that want it).
  void ApplyBuiltinRootMotion();

  // Humanoid: the bones of the avatar's map, found below this object.
  bool IsHuman() const;
  Transform* GetBoneTransform(HumanBodyBones bone) const;

  // IK, from inside an IK handler. Goals start each pass at the animated pose of the limb
  // end with weight 0; weights are 0..1.
  void SetIKPosition(AvatarIKGoal goal, const Vec3& position);
  void SetIKRotation(AvatarIKGoal goal, const Quat& rotation);
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKRotationWeight(AvatarIKGoal goal, float weight);
  Vec3 GetIKPosition(AvatarIKGoal goal) const;
  Quat GetIKRotation(AvatarIKGoal goal) const;
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  float GetIKRotationWeight(AvatarIKGoal goal) const;
  // Both weights at `weight` and the goal on `target`'s world pose (a grip, a pedal, a handle).
  void HoldIKGoal(AvatarIKGoal goal, const Transform& target, float weight = 1);
  void SetLookAtPosition(const Vec3& position);
  // `clamp` 0 lets the head turn all the way round, 1 not at all, 0.5 up to 90 degrees.
  void SetLookAtWeight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);
  // The hips' world pose; set in an IK handler to move the body before the limbs solve.
  Vec3 BodyPosition() const;
  Quat BodyRotation() const;
  void SetBodyPosition(const Vec3& position);
  void SetBodyRotation(const Quat& rotation);

  // One update of `deltaTime` seconds (the animation system calls this; benchmarks and
  // tools may too).
  void Tick(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ParameterValue {
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0;
    int i = 0;
    bool b = false;
    float velocity = 0;  // of damped sets
  };
  struct Playing {
    int state = -1;
    float time = 0;      // normalised
    float previous = 0;  // normalised, before the last advance
    bool entered = true;  // events at the entry time still fire
  };
  struct LayerRuntime {
    Playing current, next;
    bool inTransition = false;
    float transitionTime = 0;      // s
    float transitionDuration = 0;  // s
    float weight = 1;
    std::vector<float> mask;  // per bone: 1 moved by this layer, 0 not
  };
  struct Motion {
    const AnimationClip* clip;
    float weight;
    float previous;  // normalised
    float time;      // normalised
    bool entered;
  };
  struct Goal {
    Vec3 position{0.f};
    Quat rotation{1, 0, 0, 0};
    float positionWeight = 0;
    float rotationWeight = 0;
  };
  struct BoneSlot {
    std::string path;
    Ref<GameObject> object;
    TrackSample rest;
  };

  void EnsureBound() const;
  void Bind();
  int BoneIndex(const std::string& path);
  void BindClip(const AnimationClip& clip);
  void BindTree(const BlendTree& tree, int depth);
  const ParameterValue* Param(int id) const;
  ParameterValue* Param(int id);
  int ParamIndex(int id) const;

  void Advance(int layer, float dt);
  bool Passes(const GraphTransition& t, const LayerRuntime& l, bool anyState) const;
  void StartTransition(LayerRuntime& l, int destination, float durationSeconds, float offset);
  float StateLength(int layer, int state) const;
  float StateSpeed(int layer, int state) const;
  void CollectMotions(int layer, std::vector<Motion>& out) const;
  void CollectTree(const BlendTree& tree, float weight, const Playing& p, bool entered, std::vector<Motion>& out,
                   int depth) const;
  float TreeLength(const BlendTree& tree, int depth) const;
  std::vector<float> TreeWeights(const BlendTree& tree) const;

  void EvaluatePose();
  void WritePose();
  void RootMotion(float dt);
  void CurvesAndEvents();
  void IKPass();

  // Settings of the bound controller.
  std::shared_ptr<const ControllerGraph> graph_;
  const AnimatorController* boundController_ = nullptr;
  bool bound_ = false;
  std::vector<ParameterValue> parameters_;
  std::vector<LayerRuntime> layers_;
  std::vector<BoneSlot> bones_;
  std::unordered_map<std::string, int> bonesByPath_;
  std::unordered_map<const AnimationClip*, std::vector<int>> clipBones_;  // per track: bone, -1 root, -2 none
  std::array<int, kHumanBoneCount> human_{};  // bone index per role, -1 none
  const Avatar* boundAvatar_ = nullptr;

  // Per-update scratch, kept to avoid allocating.
  std::vector<Motion> motions_;
  std::vector<std::vector<Motion>> layerMotions_;
  std::vector<TrackSample> pose_;
  std::vector<Vec3> accPosition_, accScale_;
  std::vector<Quat> accRotation_;
  std::vector<float> accWeight_;

  Vec3 deltaPosition_{0.f};
  Quat deltaRotation_{1, 0, 0, 0};
  Vec3 velocity_{0.f};

  bool inIKPass_ = false;
  std::array<Goal, 4> goals_{};
  Vec3 lookAtPosition_{0.f};
  float lookAtWeight_ = 0, lookAtBody_ = 0, lookAtHead_ = 1, lookAtEyes_ = 0, lookAtClamp_ = 0.5f;
  Vec3 bodyPosition_{0.f};
  Quat bodyRotation_{1, 0, 0, 0};
  bool bodyPositionSet_ = false, bodyRotationSet_ = false;
};

}  // namespace engine
