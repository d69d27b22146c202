#pragma once
// The frame rate drawn as an immediate-mode label near the bottom-right corner: "FPS : n"
// sampled every 0.6 s of game time, or "::PAUSE" while time runs at another speed than 1.
#include <string>

#include "engine/core/Component.h"

namespace game {

class FPS_GUI final : public engine::Component {
  ENGINE_COMPONENT(FPS_GUI)

 public:
  static constexpr int kFontSize = 25;
  static constexpr int kDepth = 2;

  const std::string& text() const { return text_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine Sample();

  std::string text_;
  uint64_t drawer_ = 0;
};

}  // namespace game
