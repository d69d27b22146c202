#pragma once
// A small panel for playing with a mouse: it tells whether the cursor is free, locked or
// confined and offers to lock it; Escape frees it. A locked cursor is hidden.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/input/CursorLockMode.h"

namespace game {

class Tormund_LockHideCursor final : public engine::Component {
  ENGINE_COMPONENT(Tormund_LockHideCursor)

 public:
  engine::CursorLockMode wantedMode = engine::CursorLockMode::None;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, wantedMode); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply();
  uint64_t drawer_ = 0;
};

}  // namespace game
