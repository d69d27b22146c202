/*
 * Builds the phone's vehicle page, hidden at first, and the button that toggles it. The toggle
 * sends its message to the player, while the page's own buttons send theirs to the page, where
 * ReqFromMobile holds a reference back to the player.
 */
#include "tools/chargen/PhonePage.h"

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {

void BuildPhonePage(scenekit::SceneNode& hud, scenekit::SceneNode& player) {
  // Beside the selfie button, on the row under the health and stamina bars.
  scenekit::SceneNode& toggle = MessageButton(hud, "PhoneButton", "PHONE", Vec2(0, 1), Vec2(120, 44), Vec2(230, -120),
                                              player, "EqueMobile");
  Label(toggle, "PHONE", 20);
  scenekit::SceneNode& page = Element(hud, "PhonePage", Vec2(0.5f, 0.5f), Vec2(300, 420), Vec2(0, 0)).Inactive();
  Fill(page, {0.04f, 0.05f, 0.07f, 0.88f}, true);
  Label(Element(page, "Title", Vec2(0.5f, 1), Vec2(280, 50), Vec2(0, -36)), "VEHICLES", 24);
  const std::pair<const char*, const char*> calls[] = {{"MOTORBIKE", "Req_Motobike"}, {"BICYCLE", "Req_Bycicle"},
                                                       {"HELICOPTER", "Req_Helicopter"}, {"JETPACK", "Req_Jetpack"},
                                                       {"TANK", "Req_Tank"}};
  float y = -100;
  // The handler serves both as the button's node name and as the message it sends, so renaming one
  // changes both.
  for (const auto& [label, handler] : calls) {
    scenekit::SceneNode& b = MessageButton(page, handler, label, Vec2(0.5f, 1), Vec2(240, 52), Vec2(0, y), page, handler,
                                           {0.15f, 0.18f, 0.24f, 0.9f});
    Label(b, label, 20);
    // Buttons 52 high at steps of 62 leave gaps of 10; the five positions run from -100 to -348 on
    // a page 420 high.
    y -= 62;
  }
  page.Component("ReqFromMobile")["Player"] = scenekit::ObjectRef(player);
  player.Component("MobileScreen")["IphoneScreen"] = scenekit::ObjectRef(page);
}

}  // namespace chargen
