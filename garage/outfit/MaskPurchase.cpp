#include "garage/outfit/MaskPurchase.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "shell/save/SavedKeys.h"

namespace game {

void MaskPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void MaskPurchase::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  for (const auto& [holder, step] : {std::pair{&NextOption, 1}, {&PrevOption, -1}}) {
    auto* button = *holder ? (*holder)->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick.AddListener([this, step = step] { step > 0 ? Next() : Previous(); });
  }
  CurrentItemChosed();
}

void MaskPurchase::CurrentItemChosed() {
  carousel_.Load();
  Show();
}

void MaskPurchase::Next() {
  carousel_.Step(1);
  Show();
}

void MaskPurchase::Previous() {
  carousel_.Step(-1);
  Show();
}

void MaskPurchase::Show() {
  if (Character) Character->ChangeMASKs(carousel_.Index());
  carousel_.Store();
  if (IndexState) IndexState->SetText(engine::NumberText::FromInt(carousel_.Index() + 1));
}

}  // namespace game
