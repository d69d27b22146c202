#pragma once
// A sprite (or a plain colour without one) stretched over the element's
// rectangle. Filled images show only `fillAmount` of it: a horizontal or
// vertical bar, or a pie sweep around a corner (90), an edge (180) or the
// centre (360).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// fillOrigin values per method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class Image : public Graphic {
  ENGINE_COMPONENT(Image)

 public:
  void Fields(FieldVisitor& v) override;

  AssetRef<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 protected:
  void Populate(const GraphicDrawContext& context, const StencilState& stencil) override;

 private:
  float fillAmount_ = 1.f;  // 0..1
};

}  // namespace engine
