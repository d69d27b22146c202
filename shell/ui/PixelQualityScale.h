#pragma once
// Renders at a reduced resolution: the screen size recorded on the first start (plain
// preferences "screenresolutionWid" and "screenresolutionHi") divided by ResolutionQuality,
// set at every start, so a later start never divides an already reduced size.
#include "engine/core/Component.h"

namespace game {

class PixelQualityScale final : public engine::Component {
  ENGINE_COMPONENT(PixelQualityScale)

 public:
  float ResolutionQuality = 1;  // divisor of each side; below 1 counts as 1

  void Fields(engine::FieldVisitor& v) override { FIELD(v, ResolutionQuality); }

  int lastWidth() const { return lastWidth_; }
  int lastHeight() const { return lastHeight_; }

 protected:
  void Start() override;

 private:
  int lastWidth_ = 0;
  int lastHeight_ = 0;
};

}  // namespace game
