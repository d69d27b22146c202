#pragma once
// The map's night look, chosen when it starts: at night on a map made for it, the night
// lightmaps (direction and colour textures, index by index), the night sky and its
// ambient light, and the trees drawn with the night tree shader; otherwise the trees keep
// the day tree shader and the rest stays as the scene has it. The sky and lightmaps are
// the whole run's, so the day's come back when the map goes.
//
// Scene data: ThisMapSupportLightmapHandler; TreesMaterial; NightSkyBox (may be none: the
// night sky colours below are drawn then); darkLightmapDir and darkLightmapColor (same
// length); NightAmbient, NightSkyTop, NightHorizon.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace game {

class LightmapHandler final : public engine::Component {
  ENGINE_COMPONENT(LightmapHandler)

 public:
  static constexpr const char* kNightTreeShader = "Sprites/Diffuse";
  static constexpr const char* kDayTreeShader = "Transparent/Cutout/Diffuse Double sided";

  bool ThisMapSupportLightmapHandler = false;
  engine::AssetRef<engine::Material> TreesMaterial;
  engine::AssetRef<engine::Material> NightSkyBox;
  std::vector<engine::AssetRef<engine::Texture>> darkLightmapDir;
  std::vector<engine::AssetRef<engine::Texture>> darkLightmapColor;
  engine::Color NightAmbient{0.09f, 0.1f, 0.16f, 1};
  engine::Color NightSkyTop{0.01f, 0.015f, 0.05f, 1};
  engine::Color NightHorizon{0.07f, 0.08f, 0.16f, 1};

  void Fields(engine::FieldVisitor& v) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool night_ = false;
  engine::RenderSettings day_;
  std::vector<engine::LightmapData> dayLightmaps_;
};

}  // namespace game
