/*
 * Gives a humanoid's bones physical bodies and switches them between animation and physics. Build
 * goes through the profile twice, first for bodies and colliders, then for joints, and records
 * each body under its role in bodies_, the list that the simulation switches and body lookups work
 * from. The pose methods do not use that list: CapturePose reads the bones below the hips, and
 * BlendPose later mixes that snapshot into whatever pose the bones have by then.
 */
#include "engine/anim/Ragdoll.h"

#include <algorithm>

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

// Build does nothing when bodies exist, so code may call it before Start without getting a second
// set.
void Ragdoll::Start() { Build(); }

namespace {
// Principal moments of a bone's shape in its frame (a capsule taken as a cylinder). A slim
// limb barely resists a spin about its own length, and the joint solver then keeps it
// shivering about that axis; no moment is let below a share of the largest.
constexpr float kLeastInertiaShare = 1.f / 3;

Vec3 BoneInertia(const RagdollBone& b) {
  Vec3 moments(0.f);
  switch (b.shape) {
    case RagdollShape::Capsule: {
      const float r2 = b.radius * b.radius;
      // Sets the moment across the length on all three axes, then the next line replaces the one
      // along the capsule. The clamp there keeps a wrong direction inside the vector.
      moments = Vec3(b.mass * (3 * r2 + b.height * b.height) / 12);
      moments[math::Clamp(b.direction, 0, 2)] = 0.5f * b.mass * r2;
      break;
    }
    case RagdollShape::Box: {
      const Vec3 s2 = b.size * b.size;
      // Each axis uses the two sides at right angles to it.
      moments = b.mass / 12 * Vec3(s2.y + s2.z, s2.x + s2.z, s2.x + s2.y);
      break;
    }
    case RagdollShape::Sphere: moments = Vec3(0.4f * b.mass * b.radius * b.radius); break;
  }
  // With mass 3, radius 0.08 and height 0.4, the moments are 0.0448 across and 0.0096 along; the
  // latter is raised to a third of 0.0448, about 0.0149.
  return glm::max(moments, Vec3(std::max({moments.x, moments.y, moments.z}) * kLeastInertiaShare));
}
}  // namespace

Animator* Ragdoll::Humanoid() const { return animator ? animator.Get() : GetComponent<Animator>(); }

bool Ragdoll::Build() {
  // One body is enough to count as built, so bones skipped the first time are not tried again. A
  // build that made none can be repeated.
  if (Built()) return true;
  Animator* a = Humanoid();
  if (a == nullptr || !a->IsHuman() || !profile) {
    Log::Warning(Str("Ragdoll on '", gameObject().Name(), "' needs a humanoid animator and a profile"));
    return false;
  }
  for (const RagdollBone& entry : profile->bones) {
    const auto role = HumanBoneByName(entry.bone);
    Transform* bone = role ? a->GetBoneTransform(*role) : nullptr;
    // Reached both for a name that is no role and for a role without a bone; the other entries are
    // still built.
    if (bone == nullptr) {
      Log::Warning(Str("Ragdoll on '", gameObject().Name(), "': no bone for '", entry.bone, "'"));
      continue;
    }
    GameObject& go = bone->gameObject();
    auto* body = go.AddComponent<Rigidbody>();
    body->mass = entry.mass;
    body->isKinematic = true;
    const float scale = bone->LossyScale().x;  // the character's height, the same on every axis
    // Inertia grows with the square of length while the mass stays as given: a scale of 1.5
    // multiplies it by 2.25.
    body->SetInertiaTensor(BoneInertia(entry) * (scale * scale));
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
    // The root's empty parent is no role, so it gets no joint here.
    if (!role || !parent) continue;
    Rigidbody* body = BodyOf(*role);
    Rigidbody* parentBody = BodyOf(*parent);
    // A bone whose parent received no body also stays without a joint.
    if (body == nullptr || parentBody == nullptr) continue;
    auto* joint = body->gameObject().AddComponent<CharacterJoint>();
    joint->connectedBody = parentBody;
    joint->axis = entry.axis;
    joint->swingAxis = entry.swingAxis;
    joint->lowTwistLimit.limit = entry.lowTwist;
    joint->highTwistLimit.limit = entry.highTwist;
    joint->swing1Limit.limit = entry.swing1;
    joint->swing2Limit.limit = entry.swing2;
    joint->solverIterations = entry.solverIterations;
  }
  return Built();
}

void Ragdoll::SetSimulated(bool simulated) {
  for (const Entry& e : bodies_)
    if (Rigidbody* b = e.body.Get()) b->isKinematic = !simulated;
}

void Ragdoll::SetBoneSimulated(HumanBodyBones bone, bool simulated) {
  // A role without a body is ignored, and IsBoneSimulated reports false for it.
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
// Stores parents before their children and takes in every child transform, including objects
// attached to a bone that have no role.
void CaptureBelow(Transform& t, std::vector<RagdollBonePose>& out) {
  out.push_back({&t.gameObject(), t.LocalPosition(), t.LocalRotation()});
  for (Transform* child : t.Children()) CaptureBelow(*child, out);
}
}  // namespace

std::vector<RagdollBonePose> Ragdoll::CapturePose() const {
  std::vector<RagdollBonePose> out;
  const Animator* a = Humanoid();
  // Without an animator or a hips bone the list stays empty, and blending it changes nothing.
  if (Transform* hips = a ? a->GetBoneTransform(HumanBodyBones::Hips) : nullptr) CaptureBelow(*hips, out);
  return out;
}

void Ragdoll::BlendPose(const std::vector<RagdollBonePose>& pose, float amount) {
  amount = math::Clamp01(amount);
  for (const RagdollBonePose& p : pose) {
    GameObject* go = p.bone.Get();
    // A bone object that no longer resolves is skipped, and the rest still blend.
    if (go == nullptr) continue;
    Transform& t = go->transform();
    // The blend starts from the current pose, so two calls with 0.5 and no animator update between
    // them go 0.75 of the way.
    t.SetLocalPosition(math::Lerp(t.LocalPosition(), p.localPosition, amount));
    t.SetLocalRotation(math::Slerp(t.LocalRotation(), p.localRotation, amount));
  }
}

}  // namespace engine
