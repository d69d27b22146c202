#pragma once
// The lamps of one traffic-light post: shows the colour the network gives its lane by
// putting the lit or the unlit material on each lamp's renderer.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/traffic/TrafficLightCycle.h"

namespace engine {

class MeshRenderer;

struct SignalLamp {
  Ref<MeshRenderer> renderer;
  AssetRef<Material> lit;
  AssetRef<Material> unlit;

  void Fields(FieldVisitor& v) {
    FIELD(v, renderer);
    FIELD(v, lit);
    FIELD(v, unlit);
  }
};

class TrafficSignal final : public Component {
  ENGINE_COMPONENT(TrafficSignal)

 public:
  int lane = -1;  // the incoming lane whose light this post shows
  SignalLamp red;
  SignalLamp amber;
  SignalLamp green;

  void Fields(FieldVisitor& v) override {
    FIELD(v, lane);
    FIELD(v, red);
    FIELD(v, amber);
    FIELD(v, green);
  }

  // The colour shown now; green until the network has the post's lane.
  LightColor Shown() const { return shown_; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Show(LightColor color);

  LightColor shown_ = LightColor::Green;
  bool showing_ = false;
};

}  // namespace engine
