#pragma once
// Clips its children to the shape of its own graphic through the stencil
// buffer: the graphic raises the stencil level inside it, children draw where
// the level equals their mask depth, and the level is lowered again after the
// last child. Pointer hits outside the mask do not reach the children.
#include "engine/core/Component.h"

namespace engine {

class Mask final : public Component {
  ENGINE_COMPONENT(Mask)

 public:
  void Fields(FieldVisitor& v) override { FIELD(v, showMaskGraphic); }

  bool showMaskGraphic = true;
};

}  // namespace engine
