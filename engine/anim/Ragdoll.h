#pragma once
// The physical side of a humanoid ragdoll: at its start (or the first Build()) it puts a
// rigid body, a collider and (but for the root) a character joint on each bone its
// profile names, all kinematic, so they follow the animation. Simulated bones are moved
// by physics; their pose can be read back and blended into the animated one after the
// animator's update (late-frame code).
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/anim/RagdollProfile.h"
#include "engine/core/Component.h"

namespace engine {

class Rigidbody;

struct RagdollBonePose {
  Ref<GameObject> bone;
  Vec3 localPosition{0.f};
  Quat localRotation{1, 0, 0, 0};
};

class Ragdoll final : public Component {
  ENGINE_COMPONENT(Ragdoll)

 public:
  AssetRef<RagdollProfile> profile;
  Ref<Animator> animator;  // the humanoid whose bones carry the bodies; none: this object's

  void Fields(FieldVisitor& v) override;

  // Makes the bodies when they are not there yet; false (logged) without a humanoid.
  bool Build();
  bool Built() const { return !bodies_.empty(); }
  // Simulated bones fall under physics; the others are kinematic and follow their bone.
  void SetSimulated(bool simulated);
  void SetBoneSimulated(HumanBodyBones bone, bool simulated);
  bool IsBoneSimulated(HumanBodyBones bone) const;
  Rigidbody* BodyOf(HumanBodyBones bone) const;
  std::vector<Rigidbody*> Bodies() const;

  // The local poses of the hips and every bone below them.
  std::vector<RagdollBonePose> CapturePose() const;
  // Moves each captured bone from its current local pose towards the captured one by
  // `amount` (0 leaves it, 1 puts it there).
  static void BlendPose(const std::vector<RagdollBonePose>& pose, float amount);

 protected:
  void Start() override;

 private:
  Animator* Humanoid() const;

  struct Entry {
    HumanBodyBones bone;
    Ref<Rigidbody> body;
  };
  std::vector<Entry> bodies_;
};

}  // namespace engine
