#pragma once
// The garage's confirmation dialog: a buy button asks with an id ("Buy_Car", ...), the
// dialog shows DATA::YouWantThis with "(A)" replaced by the id's item word and, on yes,
// calls the page that asked. One per garage scene, reached through Instance().
//
// Scene data ("Garage"): on an object that stays active; the panel is its child.
//   Dialog        the dialog panel, shown and hidden as a whole; it covers the screen so
//                 nothing behind it takes presses while it is open
//   YouWant       Text showing the question
//   SN            Text, the id of the pending request (optional)
//   CarSelection  the car picker, called for "Buy_Car"
//   Shops         parent of the shop objects; yes on another id sends "CompletePurchase"
//                 to the shop named for it by ShopOf()
// Messages: "Show" (string id), "ConfirmPurchase", "CancelPurchase".
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "garage/selection/CarSelectionV3.h"

namespace game {

class ConfirmPurchaseItem final : public engine::Component {
  ENGINE_COMPONENT(ConfirmPurchaseItem)

 public:
  static constexpr std::string_view kBuyCar = "Buy_Car";

  engine::Ref<engine::GameObject> Dialog;
  engine::Ref<engine::Text> YouWant;
  engine::Ref<engine::Text> SN;
  engine::Ref<CarSelectionV3> CarSelection;
  engine::Ref<engine::GameObject> Shops;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, Dialog);
    FIELD(v, YouWant);
    FIELD(v, SN);
    FIELD(v, CarSelection);
    FIELD(v, Shops);
  }

  // The dialog of the live scene, or none.
  static ConfirmPurchaseItem* Instance();
  // The word put in place of "(A)" for a known id, as stored (pre-shaped, display order).
  static std::optional<std::string_view> ItemWord(std::string_view id);
  // The shop object that completes the purchase of `id`, or none.
  static std::optional<std::string_view> ShopOf(std::string_view id);

  // Stores the id, builds the question and opens the dialog. An unknown id keeps the
  // previous question (empty before the first).
  void Show(const std::string& id);
  // Yes: calls the page of the stored id, then closes.
  void ConfirmPurchase();
  // No: closes without calling any page.
  void CancelPurchase();

  const std::string& PendingId() const { return id_; }
  const std::string& Question() const { return question_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::string id_;
  std::string question_;
  // The car the "Buy_Car" question was asked about, so yes pays for that car.
  int carAsked_ = -1;
};

}  // namespace game
