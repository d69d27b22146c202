#pragma once
// The outfit screen's pants colour page: opening it puts the stored "Player_PantColor" (white when
// missing) on the garage character and its picker; while it is shown the picked colour goes on
// the character and is kept every frame (it is free).
//
// Scene data ("Garage"): on the page's panel, so its frame work runs only while it is shown.
//   FindPlayerByCameraGarage   the garage camera, whose Player carries Player_Customize
//   Result                     Image: the picker's swatch
//   CUI                        the page's picker
// Message: "CurrentItemChosed".
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "garage/outfit/OutfitColorPage.h"
#include "shell/save/SavedKeys.h"

namespace game {

class CameraSwitch;
class CUIColorPicker;
class Player_Customize;

class PantColorPurchase final : public engine::Component {
  ENGINE_COMPONENT(PantColorPurchase)

 public:
  engine::Ref<CameraSwitch> FindPlayerByCameraGarage;
  engine::Ref<engine::Image> Result;
  engine::Ref<CUIColorPicker> CUI;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, FindPlayerByCameraGarage);
    FIELD(v, Result);
    FIELD(v, CUI);
  }

  void CurrentItemChosed();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Change(const engine::Color& color);

  engine::Ref<Player_Customize> Character;
  OutfitColorPage page_{SavedKeys::kPlayerPantColor};
};

}  // namespace game
