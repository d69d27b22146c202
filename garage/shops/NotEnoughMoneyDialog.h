#pragma once
// The notice that flashes for one second when the balance is too low; the shops and the
// city's fuel station and repair shop reach it through Instance().
//
// Scene data: on an object that stays active; the notice is its child.
//   Dialog   the notice panel, named "NotEnoughMoney"
#include "engine/core/Component.h"

namespace game {

class NotEnoughMoneyDialog final : public engine::Component {
  ENGINE_COMPONENT(NotEnoughMoneyDialog)

 public:
  static constexpr const char* kPanelName = "NotEnoughMoney";

  engine::Ref<engine::GameObject> Dialog;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Dialog); }

  // The notice of the live scene, or none.
  static NotEnoughMoneyDialog* Instance();
  // Shows the notice for one second.
  void Show();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
