/*
 * Follows the active player vehicle, finds its mirror once per car, and wraps the mirror camera's
 * target texture in a sprite for the image. The chain is re-read each frame, so a missing car,
 * mirror or enabled camera simply yields no picture.
 */
#include "vehicle/hud/MirrorView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "vehicle/camera/Dravik_Mirror.h"
#include "vehicle/car/Dravik_CarControllerV3.h"
#include "vehicle/registry/Dravik_SceneManager.h"

namespace game {

void MirrorView::Update() {
  engine::Image* view = image.Get();
  if (view == nullptr) return;
  const Dravik_SceneManager* registry = Dravik_SceneManager::Find();
  Dravik_CarControllerV3* car = registry != nullptr ? registry->activePlayerVehicle.Get() : nullptr;
  if (car != car_.Get()) {
    car_ = car;
    mirror_ = car != nullptr ? car->GetComponentInChildren<Dravik_Mirror>() : nullptr;
  }
  const Dravik_Mirror* mirror = mirror_.Get();
  const engine::Camera* camera = mirror != nullptr ? mirror->mirrorCam.Get() : nullptr;
  std::shared_ptr<engine::Texture> picture;
  if (camera != nullptr && camera->Enabled()) picture = camera->targetTexture.Shared();
  // A sprite is created only when the texture changes; shown_ remembers the last one.
  if (picture != shown_) {
    shown_ = picture;
    view->sprite.Reset(picture ? engine::Sprite::Create(picture) : nullptr);
  }
  view->SetEnabled(picture != nullptr);
}

}  // namespace game
