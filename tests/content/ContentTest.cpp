/*
 * Sets up a runtime that knows the component and asset types before a scene is read, then gives
 * tests shortcuts into it. Loading a scene runs one frame before the active name is checked, and
 * spawning a car builds on that load. The two file helpers need no runtime state of their own.
 */
#include "tests/content/ContentTest.h"

#include <cstdlib>
#include <fstream>

#include "engine/anim/AnimAssets.h"
#include "engine/assets/AssetRoots.h"
#include "engine/assets/DataScenes.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/platform/PreferenceSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/ui/UiAssets.h"
#include "game/ComponentTypes.h"
#include "shell/save/DATA.h"
#include "shell/flow/SpawnCar.h"

ContentTest::ContentTest() {
  game::RegisterComponentTypes();
  engine::RenderAssets::Register();
  engine::AudioAssets::Register();
  engine::AnimAssets::Register();  // the maps' on-foot player
  engine::UiAssets::Register();    // and its weapon icons
  engine::Resources::RegisterType<engine::PhysicMaterial>();
  engine::DataScenes::Install(runtime());
}

void ContentTest::LoadScene(const std::string& name) {
  // Emptied first so that a refusal quotes just the lines logged by this load.
  ClearLog();
  const bool loaded = runtime().Scenes().LoadScene(name);
  std::string reasons;
  for (const auto& line : logLines()) reasons += line + "\n";
  ASSERT_TRUE(loaded) << name << " was refused:\n" << reasons;
  runtime().RunFrames(1);
  ASSERT_EQ(runtime().Scenes().ActiveSceneName(), name);
}

engine::GameObject* ContentTest::SpawnInCity(int index) {
  runtime().GetSystem<engine::PreferenceSystem>();
  // Stored before the scene loads, since the city's spawner makes its car during that load.
  game::DATA::SetInt("CAR_Selected", index);
  LoadScene("City_v2");
  auto* spawner = engine::FindObjectOfType<game::SpawnCar>();
  if (!spawner) {
    ADD_FAILURE() << "City_v2 has no SpawnCar";
    return nullptr;
  }
  return spawner->SpawnedCar();
}

std::filesystem::path ContentTest::Generated(const std::string& relative) {
  return engine::AssetRoots::GeneratedFolder() / relative;
}

nlohmann::json ContentTest::ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return nullptr;
  // With exceptions off, malformed text gives a discarded value, while an unopened file gives a
  // JSON null above.
  return nlohmann::json::parse(in, nullptr, false);
}
