/*
 * Builds the on-screen stick, a 240-unit square with a 100-unit knob centred in it.
 */
#include "tools/chargen/FlightHud.h"

#include "tools/chargen/HudKit.h"
#include "tools/scenekit/Components.h"

namespace chargen {

scenekit::SceneNode& AddFlightStick(scenekit::SceneNode& parent) {
  scenekit::SceneNode& area = Element(parent, "FlightStick", Vec2(0, 0), Vec2(240, 240), Vec2(170, 170));
  Fill(area, {0.1f, 0.12f, 0.16f, 0.45f}, true);
  scenekit::SceneNode& knob = Element(area, "Knob", Vec2(0.5f, 0.5f), Vec2(100, 100), Vec2(0, 0));
  Fill(knob, {0.9f, 0.9f, 0.95f, 0.7f});
  // The joystick refers to both nodes, so the knob has to be added before this component is filled
  // in.
  area.Component("Dravik_UIJoystick") = {{"backgroundSprite", scenekit::ObjectRef(area)},
                                         {"handleSprite", scenekit::ObjectRef(knob)}};
  area.Component("FlightStick");
  return area;
}

}  // namespace chargen
