/*
 * Update sets the camera up on its first run and then switches it with the car's canControl, while
 * the two render callbacks bracket each draw with the inverted culling.
 */
#include "vehicle/camera/Dravik_Mirror.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "vehicle/car/Dravik_CarControllerV3.h"

namespace game {

void Dravik_Mirror::Fields(engine::FieldVisitor& v) {
  FIELD(v, mirrorCam);
  FIELD(v, car);
}

void Dravik_Mirror::Update() {
  if (!mirrorCam) {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    camera->ResetWorldToCameraMatrix();
    camera->ResetProjectionMatrix();
    // Multiplying on the right flips x before the projection applies: a point at x = 2 is drawn as
    // if at -2.
    camera->SetProjectionMatrix(camera->ProjectionMatrix() * glm::scale(engine::Mat4(1.f), engine::Vec3(-1, 1, 1)));
    mirrorCam = camera;
    car = GetComponentInParent<Dravik_CarControllerV3>();
  }
  // A mirror outside any car has nobody to show the road behind to.
  const Dravik_CarControllerV3* owner = car.Get();
  mirrorCam->SetEnabled(owner != nullptr && owner->canControl);
}

void Dravik_Mirror::OnPreRender() {
  engine::RenderSystem& render = engine::RenderSystem::Of();
  // The previous value is kept, not assumed false, so OnPostRender hands other cameras the state
  // they had.
  culling_ = render.invertCulling;
  render.invertCulling = !culling_;
}

void Dravik_Mirror::OnPostRender() { engine::RenderSystem::Of().invertCulling = culling_; }

}  // namespace game
