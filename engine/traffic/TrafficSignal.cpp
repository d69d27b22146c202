/*
 * Polls the network in Update for the light of one lane and swaps lamp materials only when the
 * colour differs from the last one applied.
 */
#include "engine/traffic/TrafficSignal.h"

#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/traffic/TrafficNetwork.h"

namespace engine {
namespace {

void Light(const SignalLamp& lamp, bool on) {
  MeshRenderer* renderer = lamp.renderer.Get();
  const AssetRef<Material>& material = on ? lamp.lit : lamp.unlit;
  if (renderer && material) renderer->SetSharedMaterial(material.Shared());
}

}  // namespace

// The next Update then sets all three lamps, even if the colour has not changed since.
void TrafficSignal::OnEnable() { showing_ = false; }

void TrafficSignal::Update() {
  const TrafficNetwork* network = Runtime::Current().Registered().First<TrafficNetwork>();
  // An unset or out-of-range lane leaves the lamps as they are.
  if (!network || lane < 0 || lane >= static_cast<int>(network->Graph().lanes.size())) return;
  const LightColor color = network->LaneLight(lane);
  if (!showing_ || color != shown_) Show(color);
}

void TrafficSignal::Show(LightColor color) {
  shown_ = color;
  showing_ = true;
  Light(red, color == LightColor::Red);
  Light(amber, color == LightColor::Amber);
  Light(green, color == LightColor::Green);
}

}  // namespace engine
