#pragma once
// A rear-view mirror: the camera on its object, its picture flipped left to right as a
// mirror shows it, draws while the car it belongs to can be driven. Flipping the picture
// turns every face around, so culling is inverted while it draws.
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace game {

class Dravik_CarControllerV3;

class Dravik_Mirror final : public engine::Component, public engine::CameraRenderListener {
  ENGINE_COMPONENT(Dravik_Mirror)

 public:
  engine::Ref<engine::Camera> mirrorCam;
  engine::Ref<Dravik_CarControllerV3> car;

  void Fields(engine::FieldVisitor& v) override;

  void OnPreRender() override;
  void OnPostRender() override;

 protected:
  void Update() override;

 private:
  bool culling_ = false;  // the culling flip in force before this camera drew
};

}  // namespace game
