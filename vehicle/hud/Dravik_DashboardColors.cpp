/*
 * Tints a set of dashboard images with one colour, which Start copies into the sliders and Update
 * reads back from them each frame.
 */
#include "vehicle/hud/Dravik_DashboardColors.h"

namespace game {

void Dravik_DashboardColors::Fields(engine::FieldVisitor& v) {
  FIELD(v, huds);
  FIELD(v, hudColor);
  FIELD(v, hudColor_R);
  FIELD(v, hudColor_G);
  FIELD(v, hudColor_B);
}

void Dravik_DashboardColors::Start() {
  // With no images to tint, the component switches itself off.
  if (huds.empty()) {
    SetEnabled(false);
    return;
  }
  // A missing slider leaves the others where they stand.
  if (hudColor_R) hudColor_R->SetValue(hudColor.r);
  if (hudColor_G) hudColor_G->SetValue(hudColor.g);
  if (hudColor_B) hudColor_B->SetValue(hudColor.b);
}

void Dravik_DashboardColors::Update() {
  if (HasSliders()) hudColor = {hudColor_R->value(), hudColor_G->value(), hudColor_B->value(), 1};
  for (auto& hud : huds) {
    // Each image keeps its own alpha; only red, green and blue are replaced.
    if (engine::Image* image = hud.Get()) image->color = {hudColor.r, hudColor.g, hudColor.b, image->color.a};
  }
}

}  // namespace game
