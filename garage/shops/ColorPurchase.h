#pragma once
// A colour page of the customisation screen: the picker opens on the colour stored for
// the shown car (or the page's default), the car shows the picked colour every frame
// while the page is open, and yes on the confirmation stores it, free: the "...Colored"
// flag and the colour under "CAR_" + car + the row's suffixes. Going back to the tabs
// re-applies the stored look, which drops a colour not confirmed.
//
// The nine pages differ by their row of ColorPages(); the body page also keeps the
// reflection strength and map, the window page takes its alpha from its own slider.
//
// Scene data ("Garage"): on an object that stays active.
//   page          which page this is
//   Page          the page's panel; the preview runs while it is shown
//   CarSelection  the car picker, whose shown car the page colours
//   BuyOption     the buy button, which asks the confirmation dialog
//   Result        Image: the picker's swatch
//   CUI           the page's picker
//   NotEnough     shown when the balance is negative
//   Effects       the garage's feedback sounds
//   SliderReflect, Cube0, Cube1   body page: reflection strength and the two maps
//   WindowFade    window page: the tint's alpha
// Messages: "CurrentItemChosed", "CompletePurchase".
#include <span>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace game {

class CarSelectionV3;
class Customizeation_V3;
class CUIColorPicker;
class EffectSounds;

enum class ColorPage {
  BodyColorPurchase,
  RimColorPurchase,
  SpoilerColorPurchase,
  InteriorColorPurchase,
  WindowColorPurchase,
  DecalColorPurchase,
  DoodzaColorPurchase,
  HeadLightColorPurchase,
  NeonLightColorPurchase,
};

enum class ColorSound { None, SprayBody, SprayRim };

struct ColorPageRow {
  ColorPage page;
  std::string_view id;  // asked of the confirmation dialog
  std::string_view flagSuffix, colorSuffix;
  engine::Color none;   // shown when nothing is stored
  void (Customizeation_V3::*show)(const engine::Color&);
  ColorSound sound;
};

// Every colour page, in ColorPage order.
std::span<const ColorPageRow> ColorPages();

class ColorPurchase final : public engine::Component {
  ENGINE_COMPONENT(ColorPurchase)

 public:
  static constexpr float kReflectWhenNone = 0.3f;

  ColorPage page = ColorPage::BodyColorPurchase;
  engine::Ref<engine::GameObject> Page;
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::Button> BuyOption;
  engine::Ref<engine::Image> Result;
  engine::Ref<CUIColorPicker> CUI;
  engine::Ref<engine::GameObject> NotEnough;
  engine::Ref<EffectSounds> Effects;
  engine::Ref<engine::Slider> SliderReflect;
  engine::Ref<engine::Button> Cube0, Cube1;
  engine::Ref<engine::Slider> WindowFade;

  void Fields(engine::FieldVisitor& v) override;

  const ColorPageRow& Row() const;
  // Loads the shown car's stored colour into the picker and shows it on the car.
  void CurrentItemChosed();
  // Stores the picked colour for the car.
  void CompletePurchase();
  int CubeIndex() const { return cubeIndex_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Customizeation_V3* ShownLook() const;
  // The colour the car shows: the swatch's, with the window page's alpha.
  engine::Color Picked() const;
  void ShowOnCar();

  int cubeIndex_ = 0;
};

}  // namespace game
