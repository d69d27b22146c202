#include "tools/chargen/CheatButtons.h"

#include <array>

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {

void BuildCheatButtons(scenekit::SceneNode& hud, scenekit::SceneNode& player) {
  struct Cheat {
    const char* name;
    const char* text;
    const char* message;
    const char* image;  // CheatCodes field of the button's image; none for suicide
  };
  constexpr std::array<Cheat, 4> kCheats{{{"BigJumpButton", "BIG JUMP", "ActiveBigJump", "BigJumpImg"},
                                          {"BigHeadButton", "BIG HEAD", "ActiveBigHead", "BigHeadImg"},
                                          {"BigArmWeaponButton", "BIG ARM", "ActiveBigArmWeapon", "BigArmWeaponImg"},
                                          {"SuicideButton", "SUICIDE", "Suicide", nullptr}}};
  // A row along the top, between the bars and the pause button, clear of the minimap and
  // the touch controls; off is white, as CheatCodes paints it.
  scenekit::SceneNode& row = Element(hud, "CheatButtons", Vec2(0.5f, 1), Vec2(550, 44), Vec2(0, -40));
  nlohmann::json fields = nlohmann::json::object();
  for (size_t i = 0; i < kCheats.size(); ++i) {
    const Cheat& cheat = kCheats[i];
    scenekit::SceneNode& button =
        MessageButton(row, cheat.name, cheat.text, Vec2(0, 0.5f), Vec2(130, 44),
                      Vec2(65.f + 140.f * static_cast<float>(i), 0), player, cheat.message,
                      cheat.image != nullptr ? scenekit::Color{1, 1, 1, 1} : scenekit::Color{0.9f, 0.35f, 0.3f, 1});
    Label(button, cheat.text, 18, {0.08f, 0.08f, 0.1f, 1});
    if (cheat.image != nullptr) fields[cheat.image] = scenekit::ObjectRef(button);
  }
  player.Component("CheatCodes") = std::move(fields);
}

}  // namespace chargen
