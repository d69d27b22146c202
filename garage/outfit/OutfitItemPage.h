#pragma once
// What the outfit screen's hat and mask carousels share: next and previous step through the
// garage character's variants (wrapping round), every step is free and kept at once under the
// carousel's "Player_…" key, and the label counts from 1. Each carousel says what it puts on.
//
// Scene data ("Garage"):
//   FindPlayerByCameraGarage   the garage camera, whose Player carries Player_Customize
//   NextOption, PrevOption     objects with the carousel's buttons
//   IndexState                 Text: the variant's number
// Message: "CurrentItemChosed".
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "garage/outfit/OutfitCarousel.h"

namespace game {

class CameraSwitch;
class Player_Customize;

class OutfitItemPage : public engine::Component {
 public:
  engine::Ref<CameraSwitch> FindPlayerByCameraGarage;
  engine::Ref<engine::GameObject> NextOption, PrevOption;
  engine::Ref<engine::Text> IndexState;

  void Fields(engine::FieldVisitor& v) override;

  void CurrentItemChosed();
  void Next();
  void Previous();

 protected:
  OutfitItemPage(std::string_view key, int variants) : carousel_(key, variants) {}
  void Awake() override;
  void Start() override;
  virtual void Wear(Player_Customize& character, int index) = 0;

 private:
  void Show();

  engine::Ref<Player_Customize> Character;
  OutfitCarousel carousel_;
};

}  // namespace game
