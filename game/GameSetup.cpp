/*
 * Fills the process-wide type tables once, then sets up scenes and systems on the runtime it is
 * given. Type registration comes first, so the names are known before any scene data is loaded
 * through this runtime.
 */
#include "game/GameSetup.h"

#include "engine/anim/AnimAssets.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/assets/DataScenes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TerrainData.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiAssets.h"
#include "engine/ui/UiSystem.h"
#include "game/ComponentTypes.h"
#include "vehicle/settings/Dravik_GroundMaterials.h"
#include "vehicle/settings/Dravik_ChangableWheels.h"
#include "vehicle/settings/Dravik_Settings.h"
#include "vehicle/settings/SharedVehicleSettings.h"
#include "vehicles/enterexit/Zelmar_EnterExitSettings.h"
#include "vehicles/tank/Tormund_GroundMaterials.h"
#include "vehicles/tank/Tormund_Settings.h"
#include "vehicles/tankgun/Tormund_Ammunation.h"

namespace game {

// Can be called for several runtimes in one process, as scenario tests may do: the registration is
// shared, while everything after it is repeated for each runtime.
void GameSetup::Install(engine::Runtime& runtime) {
  // Type and kind tables are process-wide; filling them again is harmless but pointless.
  static const bool registered = [] {
    // Runs inside the initializer of a function-local static, so the language guarantees a single
    // run, even with concurrent first calls. A new asset kind belongs in this block.
    RegisterComponentTypes();
    engine::RenderAssets::Register();
    engine::UiAssets::Register();
    engine::AudioAssets::Register();
    engine::AnimAssets::Register();
    engine::Resources::RegisterType<engine::PhysicMaterial>();
    engine::Resources::RegisterType<engine::TerrainData>();
    engine::Resources::RegisterType<Dravik_Settings>();
    engine::Resources::RegisterType<Dravik_GroundMaterials>();
    engine::Resources::RegisterType<Dravik_ChangableWheels>();
    engine::Resources::RegisterType<Zelmar_EnterExitSettings>();
    engine::Resources::RegisterType<Tormund_Settings>();
    engine::Resources::RegisterType<Tormund_GroundMaterials>();
    engine::Resources::RegisterType<Tormund_Ammunation>();
    // The value carries no information; it only gives the static something to hold.
    return true;
  }();
  (void)registered;
  engine::DataScenes::Install(runtime);
  // The returned references are dropped, as the calls are made for their effect on the runtime.
  // UiSystem, for one, looks up input with FindSystem and goes without touches when it gets null.
  runtime.GetSystem<engine::InputSystem>();
  runtime.GetSystem<engine::PhysicsWorld>();
  runtime.GetSystem<engine::AnimationSystem>();
  runtime.GetSystem<engine::PreferenceSystem>();
  runtime.GetSystem<engine::AudioSystem>();
  runtime.GetSystem<engine::UiSystem>();
  runtime.GetSystem<engine::RenderSystem>();
  SharedVehicleSettings::Of(runtime);
}

}  // namespace game
