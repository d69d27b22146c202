#pragma once
// A money reward: AddReward adds the amount in LevelNameParser ("10,000") to "Bank". A text
// that is no amount adds nothing; the balance stops at the largest int.
// Message: "AddReward".
#include <string>

#include "engine/core/Component.h"

namespace game {

class PDD final : public engine::Component {
  ENGINE_COMPONENT(PDD)

 public:
  std::string LevelNameParser;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, LevelNameParser); }

  void AddReward();

 protected:
  void Awake() override;
};

}  // namespace game
