#include "garage/outfit/MaskPurchase.h"

#include "engine/platform/NumberText.h"
#include "engine/ui/Button.h"
#include "garage/camera/CameraSwitch.h"
#include "garage/outfit/Player_Customize.h"
#include "shell/save/DATA.h"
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
  const int stored = DATA::GetInt(SavedKeys::kPlayerMask);
  index_ = stored >= 0 && stored < kVariants ? stored : 0;
  if (Character) Character->ChangeMASKs(index_);
  UpdateUI();
}

void MaskPurchase::Next() {
  index_ = index_ + 1 >= kVariants ? 0 : index_ + 1;
  if (Character) Character->ChangeMASKs(index_);
  UpdateUI();
}

void MaskPurchase::Previous() {
  index_ = index_ - 1 < 0 ? kVariants - 1 : index_ - 1;
  if (Character) Character->ChangeMASKs(index_);
  UpdateUI();
}

void MaskPurchase::UpdateUI() {
  DATA::SetInt(SavedKeys::kPlayerMask, index_);
  if (IndexState) IndexState->SetText(engine::NumberText::FromInt(index_ + 1));
}

}  // namespace game
