#pragma once
// What the outfit screen's top, pants and shoe colour pages share: opening one puts its stored
// "Player_…" colour (white when missing) on the garage character, its swatch and its picker;
// while it is shown the picked colour goes on the character and is kept every frame (colours
// are free). Each page says what it colours.
//
// Scene data ("Garage"): on the page's panel, so its frame work runs only while it is shown.
//   FindPlayerByCameraGarage   the garage camera, whose Player carries Player_Customize
//   Result                     Image: the picker's swatch
//   CUI                        the page's picker
// Message: "CurrentItemChosed".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class CameraSwitch;
class CUIColorPicker;
class Player_Customize;

class OutfitColorPage : public engine::Component {
 public:
  engine::Ref<CameraSwitch> FindPlayerByCameraGarage;
  engine::Ref<engine::Image> Result;
  engine::Ref<CUIColorPicker> CUI;

  void Fields(engine::FieldVisitor& v) override;

  void CurrentItemChosed();

 protected:
  explicit OutfitColorPage(std::string_view key) : key_(key) {}
  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void Wear(Player_Customize& character, const engine::Color& color) = 0;

 private:
  engine::Ref<Player_Customize> Character;
  std::string_view key_;
};

}  // namespace game
