/*
 * Turns an element's colour, material and mask depth into what it is drawn with. Draw stops when
 * there is no RectTransform; otherwise it works out the stencil state and passes it to Populate,
 * where a subclass adds its geometry. The RectTransform is looked up on first use and kept in
 * `rect_`.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
  FIELD(v, color);
  FIELD(v, raycastTarget);
  FIELD(v, material);
}

void Graphic::Awake() {
  if (GetComponent<RectTransform>() == nullptr) gameObject().AddComponent<RectTransform>();
}

const std::shared_ptr<Material>& Graphic::DefaultMaterial() {
  static const auto material = std::make_shared<Material>("UI/Default");
  return material;
}

RectTransform* Graphic::rectTransform() const {
  if (RectTransform* cached = rect_.Get()) return cached;
  RectTransform* found = RectTransform::Of(gameObject());
  rect_.Reset(found);
  return found;
}

StencilState Graphic::Stencil(int maskDepth) const {
  StencilState state;
  state.reference = maskDepth;
  // At depth 0 every pixel passes; at depth 2 only those whose stencil level equals 2. An in-range
  // material value below replaces this comparison but leaves the reference alone.
  state.compare = maskDepth > 0 ? StencilCompare::Equal : StencilCompare::Always;
  if (material && material->HasProperty("_StencilComp")) {
    const int compare = material->GetInt("_StencilComp");
    if (compare >= 0 && compare <= static_cast<int>(StencilCompare::Always)) {
      state.compare = static_cast<StencilCompare>(compare);
    }
  }
  return state;
}

bool Graphic::DrawsOutsideMasks() const {
  return material && material->HasProperty("_StencilComp") &&
         material->GetInt("_StencilComp") == static_cast<int>(StencilCompare::NotEqual);
}

Vec4 Graphic::DrawColor(const GraphicDrawContext& context) const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * context.alpha};
}

void Graphic::Draw(const GraphicDrawContext& context) {
  if (rectTransform() == nullptr) return;
  Populate(context, Stencil(context.maskDepth));
}

}  // namespace engine
