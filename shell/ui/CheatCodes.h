#pragma once
// The cheat buttons of the on-foot character. Big jump raises the character's jump force
// (message "SetJumpForce"(float) to this object, which the character's controller
// answers); big head and big arm weapon keep only their flag and their button's colour.
// Suicide puts the phone away ("PutPhoneAway") and takes all health ("SetHealth"(float) 0).
// A button turns green while its cheat is on, white while it is off.
//
// Scene data: on the character; BigHeadImg, BigJumpImg, BigArmWeaponImg the buttons' images.
// Messages (for buttons bound in data): "ActiveBigJump", "ActiveBigHead", "ActiveBigArmWeapon", "Suicide".
#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace game {

class CheatCodes final : public engine::Component {
  ENGINE_COMPONENT(CheatCodes)

 public:
  static constexpr float kBigJumpForce = 10;     // the character's JumpForce with the cheat on
  static constexpr float kNormalJumpForce = 3;   // and with it off

  bool BigHead = false;
  bool BigJump = false;
  bool BigArmWeapon = false;
  engine::Ref<engine::Image> BigHeadImg;
  engine::Ref<engine::Image> BigJumpImg;
  engine::Ref<engine::Image> BigArmWeaponImg;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, BigHead);
    FIELD(v, BigJump);
    FIELD(v, BigArmWeapon);
    FIELD(v, BigHeadImg);
    FIELD(v, BigJumpImg);
    FIELD(v, BigArmWeaponImg);
  }

  void ActiveBigJump();
  void ActiveBigHead();
  void ActiveBigArmWeapon();
  void Suicide();

 protected:
  void Awake() override;
};

}  // namespace game
