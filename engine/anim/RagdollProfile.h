#pragma once
// A resource asset ("RagdollProfile") describing the bodies of a humanoid's ragdoll: one
// entry per bone of the avatar's map, with its collider, mass and the character joint
// that hangs it from its parent's body.
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine {

enum class RagdollShape { Capsule = 0, Box = 1, Sphere = 2 };

struct RagdollBone {
  std::string bone;    // a human role ("LeftUpperLeg")
  std::string parent;  // the role whose body this one hangs from; empty for the root body
  RagdollShape shape = RagdollShape::Capsule;
  Vec3 center{0.f};    // in the bone's frame, m
  float radius = 0.08f;  // m, capsule and sphere
  float height = 0.4f;   // m, capsule end to end
  int direction = 1;     // capsule axis in the bone's frame: 0 x, 1 y, 2 z
  Vec3 size{0.2f};       // m, box
  float mass = 3;        // kg
  Vec3 axis{1, 0, 0};       // twist axis of the joint, bone frame
  Vec3 swingAxis{0, 0, 1};  // bone frame
  float lowTwist = -20;   // degrees
  float highTwist = 20;   // degrees
  float swing1 = 30;      // degrees
  float swing2 = 30;      // degrees
  // Solver passes over the joint per step: a limb hanging from its parent holds together
  // with fewer than the world's default, and the ragdoll's joints dominate its solve.
  int solverIterations = 6;
  void Fields(FieldVisitor& v);
};

class RagdollProfile : public Asset {
 public:
  const char* AssetKind() const override { return "RagdollProfile"; }
  std::vector<RagdollBone> bones;
  void Fields(FieldVisitor& v) override { FIELD(v, bones); }
};

}  // namespace engine
