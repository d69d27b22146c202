#pragma once
// The notice that flashes for one second after a shop has applied an item; the shops
// reach it through Instance().
//
// Scene data: on an object that stays active; the notice is its child.
//   Dialog   the notice panel, named "PurchasedDialog"
#include "engine/core/Component.h"

namespace game {

class PurchasedDialog final : public engine::Component {
  ENGINE_COMPONENT(PurchasedDialog)

 public:
  static constexpr const char* kPanelName = "PurchasedDialog";

  engine::Ref<engine::GameObject> Dialog;

  void Fields(engine::FieldVisitor& v) override { FIELD(v, Dialog); }

  // The notice of the live scene, or none.
  static PurchasedDialog* Instance();
  // Shows the notice for one second.
  void Show();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
