/*
 * Builds the node tree of the on-foot screen and then wires it to components by reference. Bars,
 * labels, touch areas and buttons go under All_UI, so one node can hide them together, while the
 * scope overlay is made on the canvas before All_UI exists. The components come after the nodes
 * they refer to, and the last step hands the two bars to the player.
 */
#include "tools/chargen/OnFootHud.h"

#include "tools/chargen/EnterExitParts.h"
#include "tools/chargen/HudKit.h"
#include "tools/chargen/WeaponHud.h"
#include "tools/chargen/Weapons.h"
#include "tools/scenekit/Components.h"

namespace chargen {
namespace {

using nlohmann::json;
using scenekit::SceneNode;

// A bar from 0 to 100 in the top-left corner, `row` bars down.
SceneNode& Bar(SceneNode& parent, const std::string& name, const std::string& title, int row,
               const scenekit::Color& color) {
  // Anchor and pivot are both the top-left corner, so the offset is the bar's own corner: row 0
  // sits 28 below the top and row 1 at 62. With a height of 22 that leaves a gap of 12 between
  // bars.
  SceneNode& bar = Element(parent, name, Vec2(0, 1), Vec2(320, 22), Vec2(24, -28.f - 34.f * static_cast<float>(row)),
                           Vec2(0, 1));
  Fill(bar, {0.05f, 0.06f, 0.08f, 0.6f});
  SceneNode& area = Stretched(bar, "Fill Area");
  SceneNode& fill = Stretched(area, "Fill");
  Fill(fill, color);
  // The slider is a display, not a control: it starts full at 100 and is not interactable. Its
  // fillRect is the coloured child, so that node has to exist first.
  bar.Component("Slider") = {{"fillRect", scenekit::ObjectRef(fill)}, {"minValue", 0}, {"maxValue", 100},
                             {"value", 100}, {"interactable", false}};
  Label(bar, title, 16);
  return bar;
}

// The position is measured from the lower-right corner of the screen to the button's centre, so x
// is negative. ShotButton at -110 with size 130 covers -175 to -45, which leaves 25 free before
// JumpButton, whose right edge is at -200. Check neighbours this way when moving or resizing one.
SceneNode& Round(SceneNode& parent, const std::string& name, const std::string& text, json position, float size) {
  SceneNode& b = Element(parent, name, Vec2(1, 0), Vec2(size, size), std::move(position));
  Fill(b, {0.1f, 0.12f, 0.16f, 0.55f}, true);
  b.Component("ButtonVirtual");
  Label(b, text, 20);
  return b;
}

}  // namespace

// Node references are kept while further children are added, so this relies on a node staying in
// place as its parent grows.
SceneNode& BuildOnFootHud(SceneNode& canvas, SceneNode& player) {
  canvas.OnLayer(kUiLayer);
  // The parachute's canvas uses sortingOrder 6, which places it above this one.
  canvas.Component("Canvas") = {{"renderMode", 0}, {"sortingOrder", 5}};
  canvas.Component("CanvasScaler") = {{"uiScaleMode", 1}, {"referenceResolution", Vec2(1280, 720)},
                                      {"matchWidthOrHeight", 0.5f}};
  canvas.Component("RectTransform");
  SceneNode& scope = AddScopeOverlay(canvas);
  SceneNode& all = Stretched(canvas, "All_UI");
  SceneNode& health = Bar(all, "HealthBar", "HEALTH", 0, {0.85f, 0.2f, 0.2f, 0.9f});
  SceneNode& stamina = Bar(all, "StaminaBar", "STAMINA", 1, {0.95f, 0.75f, 0.15f, 0.9f});
  SceneNode& weapon = Element(all, "WeaponName", Vec2(1, 1), Vec2(260, 40), Vec2(-24, -28), Vec2(1, 1));
  weapon.Component("Text") = {{"text", ""}, {"fontSize", 22}, {"alignment", 5},
                              {"color", scenekit::ToJson({1, 1, 1, 0.9f})}, {"raycastTarget", false}};
  SceneNode& fist = Element(all, "Fist", Vec2(1, 1), Vec2(10, 10), Vec2(0, 0)).Inactive();
  fist.Component("Text") = {{"text", "Fist"}, {"raycastTarget", false}};
  AddEnterButton(all);
  SceneNode& crosshair = Element(all, "Crosshair", Vec2(0.5f, 0.5f), Vec2(24, 24), Vec2(0, 0)).Inactive();
  Fill(crosshair, {1, 1, 1, 0.8f});

  // Touch controls: two drag areas for looking (the right half and a strip on the left
  // above the stick), the stick at the lower left, the buttons at the lower right.
  SceneNode& mobile = Stretched(all, "MobileUIPanel");
  // Covers the right half of the 1280 x 720 reference canvas. The fill has zero alpha but takes
  // raycasts, so the area is invisible and still receives drags.
  SceneNode& look = Element(mobile, "Touchfield", Vec2(1, 0.5f), Vec2(640, 720), Vec2(0, 0), Vec2(1, 0.5f));
  Fill(look, {0, 0, 0, 0}, true);
  look.Component("NewTochfield");
  SceneNode& lookLeft = Element(mobile, "TouchfieldShot", Vec2(0, 1), Vec2(640, 360), Vec2(0, 0), Vec2(0, 1));
  Fill(lookLeft, {0, 0, 0, 0}, true);
  lookLeft.Component("NewTochfield");
  // The pivot is the lower-right corner, so the 260 square spans 40 to 300 in both directions.
  // That keeps it below the left drag area, which occupies the upper 360.
  SceneNode& stickArea = Element(mobile, "Joystick", Vec2(0, 0), Vec2(260, 260), Vec2(300, 40), Vec2(1, 0));
  Fill(stickArea, {0.1f, 0.12f, 0.16f, 0.45f}, true);
  SceneNode& knob = Element(stickArea, "Knob", Vec2(0.5f, 0.5f), Vec2(110, 110), Vec2(0, 0));
  Fill(knob, {0.9f, 0.9f, 0.95f, 0.7f});
  stickArea.Component("JoystickVirtual") = {{"BackgroundImage", scenekit::ObjectRef(stickArea)},
                                            {"JoystickImage", scenekit::ObjectRef(knob)}};
  SceneNode& buttons = Stretched(all, "MobileButtonsPanel");
  SceneNode& shot = Round(buttons, "ShotButton", "PUNCH", Vec2(-110, 110), 130);
  SceneNode& jump = Round(buttons, "JumpButton", "JUMP", Vec2(-250, 80), 100);
  SceneNode& run = Round(buttons, "RunButton", "RUN", Vec2(-110, 260), 100);
  SceneNode& roll = Round(buttons, "RollButton", "ROLL", Vec2(-370, 70), 90);
  SceneNode& crouch = Round(buttons, "CrouchButton", "CROUCH", Vec2(-250, 210), 90);

  // Keys are the component's field names and need not match node names. The overlay must contain a
  // node called "Lens", because the result of Find is dereferenced directly.
  canvas.Component("GameManagerAndUI") = {{"PlayerCharacter", scenekit::ObjectRef(player)},
                                          {"All_UI", scenekit::ObjectRef(all)},
                                          {"MobileUIPanel", scenekit::ObjectRef(mobile)},
                                          {"MobileButtonsPanel", scenekit::ObjectRef(buttons)},
                                          {"Crosshair", scenekit::ObjectRef(crosshair)},
                                          {"WeaponName", scenekit::ObjectRef(weapon)},
                                          {"Fist", scenekit::ObjectRef(fist)},
                                          {"ScopeOverlay", scenekit::ObjectRef(scope)},
                                          {"ScopeImage", scenekit::ObjectRef(*scope.Find("Lens"))}};
  canvas.Component("HideUI") = {{"target", scenekit::ObjectRef(all)}};
  BuildWeaponHud(canvas, all, {kWeaponNames.begin(), kWeaponNames.end()});
  // The component receives the stick's outer area, not the knob, and both drag areas separately.
  // RunButton is passed under the key RunButtonRight.
  canvas.Component("QuennetInputSystem") = {{"Game", scenekit::ObjectRef(canvas)},
                                            {"MovementJoystick", scenekit::ObjectRef(stickArea)},
                                            {"Touchfield", scenekit::ObjectRef(look)},
                                            {"TouchfieldShot", scenekit::ObjectRef(lookLeft)},
                                            {"ShotButton", scenekit::ObjectRef(shot)},
                                            {"RunButtonRight", scenekit::ObjectRef(run)},
                                            {"JumpButton", scenekit::ObjectRef(jump)},
                                            {"CrouchButton", scenekit::ObjectRef(crouch)},
                                            {"RollButton", scenekit::ObjectRef(roll)}};
  // Sets just these two keys through a reference, so other fields already on the player's
  // component are kept; assigning a whole object, as done for the canvas, would replace them.
  auto& abilities = player.Component("PlayerAbillitys");
  abilities["HealthPlayer"] = scenekit::ObjectRef(health);
  abilities["RuningStaminaSlider"] = scenekit::ObjectRef(stamina);
  return all;
}

}  // namespace chargen
