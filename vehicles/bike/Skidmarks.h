#pragma once
// The bike's store of skid marks: a ring of mark records and an empty mesh at the world
// origin. Nothing adds marks to it yet, so no marks are drawn for the bike.
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Skidmarks final : public engine::Component {
  ENGINE_COMPONENT(Skidmarks)

 public:
  struct Mark {
    engine::Vec3 position{0.f}, normal{0.f}, tangent{0.f};
    float intensity = 0;
    int lastIndex = -1;
  };

  int maxMarks = 1024;
  float markWidth = 0.275f;    // m
  float groundOffset = 0.02f;  // m
  float minDistance = 0.1f;    // m
  bool skidmake = false;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, maxMarks);
    FIELD(v, markWidth);
    FIELD(v, groundOffset);
    FIELD(v, minDistance);
    FIELD(v, skidmake);
  }

  size_t Capacity() const { return marks_.size(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::vector<Mark> marks_;
};

}  // namespace game
