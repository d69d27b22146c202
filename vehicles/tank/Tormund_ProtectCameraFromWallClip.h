#pragma once
// Keeps the tank's orbit camera in front of walls: what stands between the orbit's pivot
// and the camera pulls the camera in to just before it (never closer than closestDistance);
// once clear the camera eases back out. The followed tank, triggers and bodies tagged
// dontClipTag never pull it in. The camera is never left inside what it is pulled in by.
#include <string>

#include "engine/core/Component.h"

namespace game {

class Tormund_MainCamera;

class Tormund_ProtectCameraFromWallClip final : public engine::Component {
  ENGINE_COMPONENT(Tormund_ProtectCameraFromWallClip)

 public:
  float clipMoveTime = 0.05f;     // s, easing in
  float returnTime = 0.4f;        // s, easing back out
  float sphereCastRadius = 0.1f;  // m
  float closestDistance = 0.5f;   // m from the pivot
  std::string dontClipTag = "Player";

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, clipMoveTime);
    FIELD(v, returnTime);
    FIELD(v, sphereCastRadius);
    FIELD(v, closestDistance);
    FIELD(v, dontClipTag);
  }

  bool protecting() const { return protecting_; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The distance along `direction` from `origin` the camera may come out to, within `full`.
  float Clearance(const engine::Vec3& origin, const engine::Vec3& direction, float full);

  engine::Ref<Tormund_MainCamera> camera_;
  float current_ = -1;  // m from the pivot, below 0 until first placed
  float velocity_ = 0;
  bool protecting_ = false;
};

}  // namespace game
