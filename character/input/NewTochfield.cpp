/*
 * Each drag event overwrites both look values, and Update pulls them back towards 0 every frame.
 */
#include "character/input/NewTochfield.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace game {

void NewTochfield::OnDrag(engine::PointerEventData& data) {
  // At sensitivity 3, a 2 pixel drag gives 2 * 3 * 0.08 = 0.48, and 5 pixels already clamp to 1.
  DragVertical = engine::math::Clamp(data.delta.y * sensitivity * 0.08f, -1.f, 1.f);
  DragHorizontal = engine::math::Clamp(data.delta.x * sensitivity * 0.08f, -1.f, 1.f);
}

void NewTochfield::Update() {
  const float fall = gravity * engine::Time::DeltaTime();
  DragVertical = engine::math::Clamp(engine::math::MoveTowards(DragVertical, 0.f, fall), -1.f, 1.f);
  DragHorizontal = engine::math::Clamp(engine::math::MoveTowards(DragHorizontal, 0.f, fall), -1.f, 1.f);
}

}  // namespace game
