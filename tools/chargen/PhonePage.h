#pragma once
// The phone's vehicle page on the on-foot screen: shown with the phone, one button for
// each vehicle it can call (the map fills in which vehicles those are), and the screen's
// button that takes the phone out and puts it away.
#include "tools/scenekit/SceneNode.h"

namespace chargen {

inline constexpr const char* kPhonePagePath = "OnFootCanvas/All_UI/PhonePage";  // in the player's template

void BuildPhonePage(scenekit::SceneNode& hud, scenekit::SceneNode& player);

}  // namespace chargen
