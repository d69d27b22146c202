#pragma once
// A showroom camera orbiting its target: it spins by itself, follows drags instead, and
// spins again a second after the last drag. The pitch stays within yMinLimit..yMaxLimit.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class Dravik_CameraCarSelection final : public engine::Component, public engine::IDragHandler {
  ENGINE_COMPONENT(Dravik_CameraCarSelection)

 public:
  engine::Ref<engine::GameObject> target;
  float distance = 10.f;   // m
  float xSpeed = 250.f;    // degrees per pixel of drag × 50; auto spin at half of it per second
  float ySpeed = 120.f;    // degrees per pixel of drag × 50
  float yMinLimit = -20.f, yMaxLimit = 80.f;  // degrees of pitch
  float orbitX = 0, orbitY = 0;               // degrees
  bool autoSpin = true;
  float idleTimer = 0;  // s since the last drag

  void Fields(engine::FieldVisitor& v) override;

  void OnDrag(engine::PointerEventData& data) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void Place();
};

}  // namespace game
