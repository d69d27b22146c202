#pragma once
// A button of the tank's screen: fire, start or stop the engine, head lights, change the
// camera, change the ammunition. It acts on the tanks being driven (a parked tank's
// controller is off), the gun ones through the tank's "Fire" and "ChangeAmmunation" messages.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Tormund_UIDashboardButton final : public engine::Component, public engine::IPointerClickHandler {
  ENGINE_COMPONENT(Tormund_UIDashboardButton)

 public:
  enum class ButtonType { Fire = 0, Start = 1, Headlights = 2, ChangeCamera = 3, ChangeAmmunation = 4 };
  ButtonType _buttonType = ButtonType::Fire;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, _buttonType); }

  void OnPointerClick(engine::PointerEventData&) override { OnClicked(); }
  void OnClicked();
};

}  // namespace game
