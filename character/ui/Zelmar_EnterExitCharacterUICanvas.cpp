#include "character/ui/Zelmar_EnterExitCharacterUICanvas.h"

#include "engine/core/Find.h"
#include "engine/ui/EventSystem.h"

namespace game {

namespace {
void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr && object->ActiveSelf() != shown) object->SetActive(shown);
}
}  // namespace

void Zelmar_EnterExitCharacterUICanvas::OnEnable() { OnZelmarPlayerCanvasSpawned.Invoke(this); }

void Zelmar_EnterExitCharacterUICanvas::Start() {
  gameObject().SetActive(true);
  if (engine::EventSystem::current() == nullptr) engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  if (engine::Camera* camera = DravikCameraMain.Get()) listener_ = camera->GetComponent<engine::AudioListener>();
  selfie_ = engine::FindObjectOfType<TakeSelfie>(true);
  // The scene's registry is made at run time by its first caller, so a map cannot name it.
  if (!SceneManager) SceneManager = Dravik_SceneManager::Instance();
}

void Zelmar_EnterExitCharacterUICanvas::Update() {
  if (InOtherVehicle()) return;
  Dravik_SceneManager* registry = SceneManager.Get();
  if (displayType == OnFoot) {
    if (registry != nullptr) registry->activeMainCamera = TpsCameraMain;
    Show(UisInVehicle.Get(), false);
    Show(UisOnFoot.Get(), true);
    // The selfie camera stands in for the third-person rig until the selfie is closed.
    const TakeSelfie* selfie = selfie_.Get();
    Show(TpsCamera.Get(), selfie == nullptr || !selfie->selfieMode);
  } else {
    if (registry != nullptr) registry->activeMainCamera = DravikCameraMain;
    if (engine::AudioListener* l = listener_.Get()) l->SetEnabled(true);
    Show(UisInVehicle.Get(), true);
    Show(UisOnFoot.Get(), false);
    Show(TpsCamera.Get(), false);
  }
}

}  // namespace game
