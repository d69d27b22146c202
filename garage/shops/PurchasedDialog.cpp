/*
 * Joins the runtime's registry in Awake and leaves it in OnDestroy, which is how Instance() finds
 * it. The panel's scene name must equal kPanelName for the delayed hide to work.
 */
#include "garage/shops/PurchasedDialog.h"

#include "engine/core/Runtime.h"
#include "garage/shops/NoticeFlash.h"

namespace game {

void PurchasedDialog::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  OnMessage("Show", [this] { Show(); });
}

void PurchasedDialog::OnDestroy() { engine::Runtime::Current().Registered().Remove(*this); }

PurchasedDialog* PurchasedDialog::Instance() { return engine::Runtime::Current().Registered().First<PurchasedDialog>(); }

void PurchasedDialog::Show() { NoticeFlash::Show(*this, Dialog.Get(), kPanelName); }

}  // namespace game
