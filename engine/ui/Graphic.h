#pragma once
// Base of every drawn UI element (Image, Text). It draws into the frame's
// draw list in the space of its RectTransform, and is what pointer raycasts
// hit when raycastTarget is set. The colour tint of a selectable multiplies
// `color` without changing it, so code that recolours an element keeps its
// colour through hover and press.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class RectTransform;

struct GraphicDrawContext {
  UiDrawList& list;
  float alpha = 1.f;      // canvas groups above
  int maskDepth = 0;      // number of masks above
  bool worldSpace = false;
};

class Graphic : public Component {
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;

  Color color = Color::White();
  bool raycastTarget = true;
  // Shared UI material unless set. A copy with "_StencilComp" set overrides how
  // the element is compared against the masks above it (6, not equal: only
  // outside them).
  AssetRef<Material> material;

  static const std::shared_ptr<Material>& DefaultMaterial();
  RectTransform* rectTransform() const;
  Color tint = Color::White();  // set by selectables' colour transitions

  void Draw(const GraphicDrawContext& context);
  // The stencil state this element draws with inside `maskDepth` masks.
  StencilState Stencil(int maskDepth) const;
  // True when the material asks to draw only outside the masks above.
  bool DrawsOutsideMasks() const;

 protected:
  virtual void Populate(const GraphicDrawContext& context, const StencilState& stencil) = 0;
  Vec4 DrawColor(const GraphicDrawContext& context) const;

 private:
  mutable Ref<RectTransform> rect_;
};

}  // namespace engine
