#pragma once
// The licence-plate page: eight slots, two digits, a letter, three digits and two digits.
// A slot's button steps it forward (a digit past 9, the letter past the last, back to 0)
// and shows the plate on the page and on the shown car at once. Yes on the confirmation
// stores the eight slots for the car, free; going back to the tabs re-applies the stored
// plate, which drops an edit not confirmed.
//
// Scene data ("Garage"): on an object that stays active.
//   CarSelection   the car picker, whose shown car takes the plate
//   BuyOption      the buy button, which asks the confirmation dialog
//   NotEnough      shown when the balance is negative
//   PelakNumbers   the 10 digit pictures; PelakAlphabets the letter pictures
//   imgs           Image: the page's 8 glyphs, in slot order
//   Buttons        the 8 slot buttons, in slot order
// Messages: "CurrentItemChosed", "CompletePurchase".
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace game {

class CarSelectionV3;
class Customizeation_V3;

class PelakPurchase final : public engine::Component {
  ENGINE_COMPONENT(PelakPurchase)

 public:
  static constexpr int kSlots = 8;
  static constexpr int kLetterSlot = 2;  // 0-based: the third character

  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::Button> BuyOption;
  engine::Ref<engine::GameObject> NotEnough;
  std::vector<engine::AssetRef<engine::Texture>> PelakNumbers, PelakAlphabets;
  std::vector<engine::Ref<engine::Image>> imgs;
  std::vector<engine::Ref<engine::Button>> Buttons;

  void Fields(engine::FieldVisitor& v) override;

  // Loads the shown car's stored plate.
  void CurrentItemChosed();
  // Steps slot `slot` (0-based) forward.
  void CycleSlot(int slot);
  void CompletePurchase();

  int Slot(int slot) const { return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)] : 0; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The number of values slot `slot` takes.
  int Values(int slot) const;
  Customizeation_V3* ShownLook() const;
  void ShowSlot(int slot);
  void ShowOnCar();
  const std::shared_ptr<engine::Sprite>& SpriteOf(int slot);

  std::array<int, kSlots> slots_{};
  // One sprite per picture, made when first shown.
  std::vector<std::shared_ptr<engine::Sprite>> digitSprites_, letterSprites_;
};

}  // namespace game
