#pragma once
// A resource asset that maps the humanoid roles onto a model's bones by path below the
// animated object ("Hips/Spine/Chest"). Shared by every character built on that model.
#include <string>
#include <vector>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Asset.h"
#include "engine/core/Fields.h"

namespace engine {

struct HumanBone {
  std::string human;  // a role: "Hips", "LeftFoot", ... (HumanBoneName)
  std::string bone;   // path of the model's bone below the animated object
  void Fields(FieldVisitor& v) {
    FIELD(v, human);
    FIELD(v, bone);
  }
};

class Avatar : public Asset {
 public:
  const char* AssetKind() const override { return "Avatar"; }
  std::vector<HumanBone> humanBones;

  void Fields(FieldVisitor& v) override { FIELD(v, humanBones); }

  // The bone path of a role, or empty when the model has none.
  std::string PathOf(HumanBodyBones bone) const;
};

}  // namespace engine
