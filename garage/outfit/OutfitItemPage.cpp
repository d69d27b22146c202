/*
 * Runs a carousel page: each button press or message moves or reloads the carousel's index, then
 * ends in Show, which dresses the character through the subclass's Wear, stores the index and
 * updates the label.
 */
#include "garage/outfit/OutfitItemPage.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"

namespace game {

void OutfitItemPage::Fields(engine::FieldVisitor& v) {
  FIELD(v, FindPlayerByCameraGarage);
  FIELD(v, NextOption);
  FIELD(v, PrevOption);
  FIELD(v, IndexState);
}

void OutfitItemPage::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void OutfitItemPage::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  for (const auto& [holder, step] : {std::pair{&NextOption, 1}, {&PrevOption, -1}}) {
    auto* button = *holder ? (*holder)->GetComponent<engine::Button>() : nullptr;
    // The step is copied into the lambda, as the loop's binding is gone by the time of a click.
    if (button != nullptr) button->onClick.AddListener([this, step = step] { step > 0 ? Next() : Previous(); });
  }
  // Comes after the character is found, so that this first Show can dress it.
  CurrentItemChosed();
}

void OutfitItemPage::CurrentItemChosed() {
  carousel_.Load();
  Show();
}

void OutfitItemPage::Next() {
  carousel_.Step(1);
  Show();
}

void OutfitItemPage::Previous() {
  carousel_.Step(-1);
  Show();
}

void OutfitItemPage::Show() {
  if (Character) Wear(*Character, carousel_.Index());
  // Load does not write back a number it reset to 0; this does.
  carousel_.Store();
  if (IndexState) IndexState->SetText(engine::NumberText::FromInt(carousel_.Index() + 1));
}

}  // namespace game
