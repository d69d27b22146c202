#include "garage/outfit/HatPurchase.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void HatPurchase::Awake() {
  OnMessage("CurrentItemChosed", [this] { CurrentItemChosed(); });
}

void HatPurchase::Start() {
  if (FindPlayerByCameraGarage && FindPlayerByCameraGarage->Player)
    Character = FindPlayerByCameraGarage->Player->GetComponent<Player_Customize>();
  for (const auto& [holder, step] : {std::pair{&NextOption, 1}, {&PrevOption, -1}}) {
    auto* button = *holder ? (*holder)->GetComponent<engine::Button>() : nullptr;
    if (button != nullptr) button->onClick.AddListener([this, step = step] { step > 0 ? Next() : Previous(); });
  }
  CurrentItemChosed();
}

void HatPurchase::CurrentItemChosed() {
  const int stored = DATA::GetInt(SavedKeys::kPlayerHat);
  index_ = stored >= 0 && stored < kVariants ? stored : 0;
  if (Character) Character->ChangeHATs(index_);
  UpdateUI();
}

void HatPurchase::Next() {
  index_ = index_ + 1 >= kVariants ? 0 : index_ + 1;
  if (Character) Character->ChangeHATs(index_);
  UpdateUI();
}

void HatPurchase::Previous() {
  index_ = index_ - 1 < 0 ? kVariants - 1 : index_ - 1;
  if (Character) Character->ChangeHATs(index_);
  UpdateUI();
}

void HatPurchase::UpdateUI() {
  DATA::SetInt(SavedKeys::kPlayerHat, index_);
  if (IndexState) IndexState->SetText(engine::NumberText::FromInt(index_ + 1));
}

}  // namespace game
