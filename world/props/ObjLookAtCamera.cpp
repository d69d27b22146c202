#include "world/props/ObjLookAtCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void ObjLookAtCamera::Update() {
  // The main camera changes between driving and walking, so it is looked up each frame.
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Vec3 towards = camera->transform().Position() - transform().Position();
  towards.y = 0;
  transform().SetRotation(engine::math::LookRotation(towards));
}

}  // namespace game
