#pragma once
// The menu's rate, more-games and quit buttons. Links open through the device's opener
// (on the desktop the URL opener, started without a shell); which developer page "more
// games" opens follows the store the build is made for.
//
// Scene data: BuildStore (0 the first store, 1 the second), RateLink, FirstStoreGames,
// SecondStoreGames (http, https or market links).
// Messages (for the buttons bound in data): "RateClick", "OpenOtherGames", "ExitClick".
#include <string>

#include "engine/core/Component.h"

namespace game {

class ContactUs final : public engine::Component {
  ENGINE_COMPONENT(ContactUs)

 public:
  enum class AppStore { First = 0, Second = 1 };

  AppStore BuildStore = AppStore::First;
  std::string RateLink;           // the game's own page in the build's store
  std::string FirstStoreGames;    // the developer's page in the first store
  std::string SecondStoreGames;   // and in the second

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, BuildStore);
    FIELD(v, RateLink);
    FIELD(v, FirstStoreGames);
    FIELD(v, SecondStoreGames);
  }

  // Each false when the link was refused or nothing could open it.
  bool RateClick();
  bool OpenOtherGames();
  void ExitClick();

 protected:
  void Awake() override;
};

}  // namespace game
