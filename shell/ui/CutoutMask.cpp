/*
 * Gives the image on the same object a material of its own with a changed stencil test, once at
 * start.
 */
#include "shell/ui/CutoutMask.h"

#include "engine/ui/Image.h"

namespace game {

void CutoutMask::Start() {
  auto* image = gameObject().GetComponent<engine::Image>();
  if (image == nullptr) return;
  // The clone keeps the change away from other graphics that draw with the default material.
  std::shared_ptr<engine::Material> material = engine::Graphic::DefaultMaterial()->Clone();
  material->SetInt("_StencilComp", kStencilNotEqual);
  image->material = material;
}

}  // namespace game
