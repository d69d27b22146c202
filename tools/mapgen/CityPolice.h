#pragma once
// The city's police chase: the wanted level manager with its police car and policeman
// templates, and its five stars along the top of the screen, over the driving and on-foot
// HUDs alike. Nothing of it is in the streets until the player is wanted.
#include <filesystem>
#include <string>

#include "tools/scenekit/SceneFile.h"

namespace mapgen {

inline constexpr const char* kWantedStarSprite = "UI/WantedStar";

void AddCityPolice(scenekit::SceneFile& scene);
// The star picture, white on clear ground for the stars to tint: sprites/UI/WantedStar.png.
bool WriteWantedStar(const std::filesystem::path& root, std::string& error);

}  // namespace mapgen
