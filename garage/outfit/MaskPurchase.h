#pragma once
// The outfit screen's masks carousel: next and previous step through the garage character's
// masks (wrapping round), and every step is free and kept at once under "Player_Mask", and
// labelled counted from 1.
//
// Scene data ("Garage"):
//   FindPlayerByCameraGarage   the garage camera, whose Player carries Player_Customize
//   NextOption, PrevOption     objects with the carousel's buttons
//   IndexState                 Text: the mask number
// Message: "CurrentItemChosed".
#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "garage/outfit/OutfitCarousel.h"
#include "shell/save/SavedKeys.h"

namespace game {

class CameraSwitch;
class Player_Customize;

class MaskPurchase final : public engine::Component {
  ENGINE_COMPONENT(MaskPurchase)

 public:
  static constexpr int kVariants = 8;

  engine::Ref<CameraSwitch> FindPlayerByCameraGarage;
  engine::Ref<engine::GameObject> NextOption, PrevOption;
  engine::Ref<engine::Text> IndexState;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, FindPlayerByCameraGarage);
    FIELD(v, NextOption);
    FIELD(v, PrevOption);
    FIELD(v, IndexState);
  }

  void CurrentItemChosed();
  void Next();
  void Previous();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Show();

  engine::Ref<Player_Customize> Character;
  OutfitCarousel carousel_{SavedKeys::kPlayerMask, kVariants};
};

}  // namespace game
