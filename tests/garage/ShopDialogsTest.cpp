/*
 * Builds the purchase question and the two timed notices by hand in a new scene, then calls their
 * methods directly and reads back the panels' text and active state. Each component sits on its
 * own host object with its panel as a child, hidden at first. The fixture wires the fields and
 * then runs one frame, and the tests move time on only where a notice has to hide itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "garage/shops/ConfirmPurchaseItem.h"
#include "garage/shops/NotEnoughMoneyDialog.h"
#include "garage/shops/PurchasedDialog.h"
#include "shell/save/DATA.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

// The three characters "(A)" are swapped for the word. If the sentence lost that mark, find would
// give npos and replace would throw, so the test fails instead of comparing against an unfilled
// sentence.
std::string Question(std::string_view word) {
  std::string q(DATA::YouWantThis);
  return q.replace(q.find("(A)"), 3, word);
}

class ShopDialogsTest : public EngineTest {
 protected:
  void SetUp() override {
    runtime().Scenes().NewScene("Garage");
    engine::GameObject* host = engine::GameObject::Create("Confirm");
    confirm = host->AddComponent<ConfirmPurchaseItem>();
    confirm->Dialog = engine::GameObject::Create("ConfirmDialog");
    confirm->Dialog->transform().SetParent(&host->transform());
    confirm->Dialog->SetActive(false);
    confirm->YouWant = confirm->Dialog->AddComponent<engine::Text>();
    purchased = Notice<PurchasedDialog>(PurchasedDialog::kPanelName);
    notEnough = Notice<NotEnoughMoneyDialog>(NotEnoughMoneyDialog::kPanelName);
    // The fields are filled in before this frame, so code run in it already finds the panels.
    runtime().RunFrames(1);
  }
  template <class T>
  static T* Notice(const char* panelName) {
    engine::GameObject* host = engine::GameObject::Create(std::string(panelName) + "Host");
    T* notice = host->AddComponent<T>();
    notice->Dialog = engine::GameObject::Create(panelName);
    notice->Dialog->transform().SetParent(&host->transform());
    notice->Dialog->SetActive(false);
    return notice;
  }

 public:
  // Public because the lambdas of the notice test reach them through a ShopDialogsTest&, which
  // protected access from the derived test class would not allow.
  ConfirmPurchaseItem* confirm = nullptr;
  PurchasedDialog* purchased = nullptr;
  NotEnoughMoneyDialog* notEnough = nullptr;
};

TEST_F(ShopDialogsTest, TheQuestionNamesTheItemAndAnUnknownIdRepeatsThePreviousOne) {
  EXPECT_EQ(ConfirmPurchaseItem::Instance(), confirm);
  confirm->Show("Buy_Nothing");
  EXPECT_EQ(confirm->YouWant->text(), "") << "before any known id the question is empty";
  EXPECT_TRUE(confirm->Dialog->ActiveSelf());
  struct Case {
    const char* id;
    const char* word;
  };
  for (const Case& c : {Case{"Buy_RimColor", "ﮓﻨﯾﺭ ﮓﻧﺭ"}, {"Buy_Car", "ﻦﯿﺷﺎﻣ"}, {"Buy_Airport", "ﻪﻠﺣﺮﻣ"}}) {
    confirm->Show(c.id);
    EXPECT_EQ(confirm->YouWant->text(), Question(c.word)) << c.id;
  }
  // A known id comes first so that there is a question to repeat. Afterwards the text still names
  // the car while PendingId is already the unknown id.
  confirm->Show("Buy_Car");
  confirm->Show("Buy_Unknown");
  EXPECT_EQ(confirm->YouWant->text(), Question("ﻦﯿﺷﺎﻣ"));
  EXPECT_EQ(confirm->PendingId(), "Buy_Unknown");
}

TEST_F(ShopDialogsTest, YesAndNoBothCloseTheDialog) {
  for (const bool yes : {true, false}) {
    confirm->Show("Buy_Airport");
    ASSERT_TRUE(confirm->Dialog->ActiveSelf());
    if (yes) {
      confirm->ConfirmPurchase();
    } else {
      confirm->CancelPurchase();
    }
    EXPECT_FALSE(confirm->Dialog->ActiveSelf());
  }
}

// A second call within the second is cut short by the first call's hide.
TEST_F(ShopDialogsTest, NoticesHideOneSecondAfterTheFirstShow) {
  // The unary plus turns both lambdas into the same function pointer type, which the braced list
  // needs.
  for (auto show : {+[](ShopDialogsTest& t) { t.purchased->Show(); }, +[](ShopDialogsTest& t) { t.notEnough->Show(); }}) {
    engine::GameObject* panel = nullptr;
    show(*this);
    for (engine::GameObject* p : {purchased->Dialog.Get(), notEnough->Dialog.Get()})
      if (p->ActiveSelf()) panel = p;
    ASSERT_NE(panel, nullptr);
    runtime().RunSeconds(0.5f);
    show(*this);
    // 0.95 s after the first call the panel still shows. At 1.05 s it is gone, only 0.55 s after
    // the second call.
    runtime().RunSeconds(0.45f);
    EXPECT_TRUE(panel->ActiveSelf());
    runtime().RunSeconds(0.1f);
    EXPECT_FALSE(panel->ActiveSelf()) << panel->Name();
  }
}

}  // namespace
}  // namespace game
