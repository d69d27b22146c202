/*
 * Swaps the run-wide render settings and lightmaps for night ones at start and puts the kept day
 * ones back on destroy. The flag night_ links the two: it is set only when the swap happens, so a
 * map started by day restores nothing.
 */
#include "world/time/LightmapHandler.h"

#include <algorithm>

#include "shell/save/DATA.h"
#include "shell/save/SavedKeys.h"

namespace game {

void LightmapHandler::Fields(engine::FieldVisitor& v) {
  FIELD(v, ThisMapSupportLightmapHandler);
  FIELD(v, TreesMaterial);
  FIELD(v, NightSkyBox);
  FIELD(v, darkLightmapDir);
  FIELD(v, darkLightmapColor);
  FIELD(v, NightAmbient);
  FIELD(v, NightSkyTop);
  FIELD(v, NightHorizon);
}

void LightmapHandler::Start() {
  if (!DATA::GetBool(SavedKeys::kIsNight) || !ThisMapSupportLightmapHandler) {
    // OnDestroy does not touch the tree shader, so a day start sets it explicitly in case a night
    // start changed the material.
    if (TreesMaterial) TreesMaterial->SetShader(kDayTreeShader);
    return;
  }
  night_ = true;
  // The day values must be copied before the writes below, which change the current settings in
  // place.
  day_ = engine::RenderSettings::Current();
  dayLightmaps_ = engine::LightmapSettings::Lightmaps();
  // Pairs only: a colour texture without its direction (or the reverse) is left out.
  std::vector<engine::LightmapData> lightmaps;
  // Four directions and three colours give three pairs; the fourth direction is dropped.
  const size_t pairs = std::min(darkLightmapDir.size(), darkLightmapColor.size());
  for (size_t i = 0; i < pairs; ++i) lightmaps.push_back({darkLightmapColor[i], darkLightmapDir[i]});
  engine::LightmapSettings::SetLightmaps(std::move(lightmaps));
  engine::RenderSettings& sky = engine::RenderSettings::Current();
  sky.skybox = NightSkyBox.Shared();
  sky.ambientLight = NightAmbient;
  sky.skyTopColor = NightSkyTop;
  sky.skyHorizonColor = NightHorizon;
  sky.groundColor = NightAmbient;
  if (TreesMaterial) TreesMaterial->SetShader(kNightTreeShader);
}

void LightmapHandler::OnDestroy() {
  if (!night_) return;
  engine::RenderSettings::Current() = day_;
  engine::LightmapSettings::SetLightmaps(std::move(dayLightmaps_));
}

}  // namespace game
