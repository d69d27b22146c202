/*
 * Registers the notice while it lives so that Instance() can find it, and passes its panel to
 * NoticeFlash, whether Show is called directly or by message.
 */
#include "garage/shops/NotEnoughMoneyDialog.h"

#include "engine/core/Runtime.h"
#include "garage/shops/NoticeFlash.h"

namespace game {

void NotEnoughMoneyDialog::Awake() {
  engine::Runtime::Current().Registered().Add(*this);
  OnMessage("Show", [this] { Show(); });
}

void NotEnoughMoneyDialog::OnDestroy() { engine::Runtime::Current().Registered().Remove(*this); }

NotEnoughMoneyDialog* NotEnoughMoneyDialog::Instance() { return engine::Runtime::Current().Registered().First<NotEnoughMoneyDialog>(); }

void NotEnoughMoneyDialog::Show() { NoticeFlash::Show(*this, Dialog.Get(), kPanelName); }

}  // namespace game
