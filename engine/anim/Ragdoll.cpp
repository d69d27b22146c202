#include "engine/anim/Ragdoll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void Ragdoll::Fields(FieldVisitor& v) {
  FIELD(v, profile);
  FIELD(v, animator);
}

void Ragdoll::Start() { Build(); }

Animator* Ragdoll::Humanoid() const { return animator ? animator.Get() : GetComponent<Animator>(); }

bool Ragdoll::Build() {
  if (Built()) return true;
  Animator* a = Humanoid();
  if (a == nullptr || !a->IsHuman() || !profile) {
    Log::Warning(Str("Ragdoll on '", gameObject().Name(), "' needs a humanoid animator and a profile"));
    return false;
  }
  for (const RagdollBone& entry : profile->bones) {
    const auto role = HumanBoneByName(entry.bone);
    Transform* bone = role ? a->GetBoneTransform(*role) : nullptr;
    if (bone == nullptr) {
      Log::Warning(Str("Ragdoll on '", gameObject().Name(), "': no bone for '", entry.bone, "'"));
      continue;
    }
    GameObject& go = bone->gameObject();
    auto* body = go.AddComponent<Rigidbody>();
    body->mass = entry.mass;
    body->isKinematic = true;
    switch (entry.shape) {
      case RagdollShape::Capsule: {
        auto* c = go.AddComponent<CapsuleCollider>();
        c->center = entry.center;
        c->radius = entry.radius;
        c->height = entry.height;
        c->direction = entry.direction;
        break;
      }
      case RagdollShape::Box: {
        auto* c = go.AddComponent<BoxCollider>();
        c->center = entry.center;
        c->size = entry.size;
        break;
      }
      case RagdollShape::Sphere: {
        auto* c = go.AddComponent<SphereCollider>();
        c->center = entry.center;
        c->radius = entry.radius;
        break;
      }
    }
    bodies_.push_back({*role, body});
  }
  // Joints once every body exists, each to the body of its parent role.
  for (const RagdollBone& entry : profile->bones) {
    const auto role = HumanBoneByName(entry.bone);
    const auto parent = HumanBoneByName(entry.parent);
    if (!role || !parent) continue;
    Rigidbody* body = BodyOf(*role);
    Rigidbody* parentBody = BodyOf(*parent);
    if (body == nullptr || parentBody == nullptr) continue;
    auto* joint = body->gameObject().AddComponent<CharacterJoint>();
    joint->connectedBody = parentBody;
    joint->axis = entry.axis;
    joint->swingAxis = entry.swingAxis;
    joint->lowTwistLimit.limit = entry.lowTwist;
    joint->highTwistLimit.limit = entry.highTwist;
    joint->swing1Limit.limit = entry.swing1;
    joint->swing2Limit.limit = entry.swing2;
  }
  return Built();
}

void Ragdoll::SetSimulated(bool simulated) {
  for (const Entry& e : bodies_)
    if (Rigidbody* b = e.body.Get()) b->isKinematic = !simulated;
}

void Ragdoll::SetBoneSimulated(HumanBodyBones bone, bool simulated) {
  if (Rigidbody* b = BodyOf(bone)) b->isKinematic = !simulated;
}

bool Ragdoll::IsBoneSimulated(HumanBodyBones bone) const {
  const Rigidbody* b = BodyOf(bone);
  return b != nullptr && !b->isKinematic;
}

Rigidbody* Ragdoll::BodyOf(HumanBodyBones bone) const {
  for (const Entry& e : bodies_)
    if (e.bone == bone) return e.body.Get();
  return nullptr;
}

std::vector<Rigidbody*> Ragdoll::Bodies() const {
  std::vector<Rigidbody*> out;
  for (const Entry& e : bodies_)
    if (Rigidbody* b = e.body.Get()) out.push_back(b);
  return out;
}

namespace {
void CaptureBelow(Transform& t, std::vector<RagdollBonePose>& out) {
  out.push_back({&t.gameObject(), t.LocalPosition(), t.LocalRotation()});
  for (Transform* child : t.Children()) CaptureBelow(*child, out);
}
}  // namespace

std::vector<RagdollBonePose> Ragdoll::CapturePose() const {
  std::vector<RagdollBonePose> out;
  const Animator* a = Humanoid();
  if (Transform* hips = a ? a->GetBoneTransform(HumanBodyBones::Hips) : nullptr) CaptureBelow(*hips, out);
  return out;
}

void Ragdoll::BlendPose(const std::vector<RagdollBonePose>& pose, float amount) {
  amount = math::Clamp01(amount);
  for (const RagdollBonePose& p : pose) {
    GameObject* go = p.bone.Get();
    if (go == nullptr) continue;
    Transform& t = go->transform();
    t.SetLocalPosition(math::Lerp(t.LocalPosition(), p.localPosition, amount));
    t.SetLocalRotation(math::Slerp(t.LocalRotation(), p.localRotation, amount));
  }
}

}  // namespace engine
