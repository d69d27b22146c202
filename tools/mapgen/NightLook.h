#pragma once
// The city's look at night, baked by the build: a starry sky, night lightmaps in which
// some windows of every facade are lit, the heads of the lamps along the avenues glow and pools of lamp
// light lie on the roads and pavements, and the fields of the map's LightmapHandler that
// installs them when night is chosen. By day no lightmap is installed, so the renderers'
// lightmap indices change nothing.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/mapgen/CityLayout.h"
#include "tools/scenekit/SceneNode.h"

namespace mapgen {

// Where the lamps stand, and the spot under each head that its light falls on.
struct StreetLamp {
  Vec3 foot;
  Vec3 head;
  float yaw = 0;  // degrees; the arm reaches along the lamp's forward
};

class NightLook {
 public:
  explicit NightLook(const CityLayout& city);

  const std::vector<StreetLamp>& Lamps() const { return lamps_; }
  // Lights a facade of a building `height` metres tall with lit windows at night.
  void Facade(scenekit::SceneNode& building, float height) const;
  void LampHead(scenekit::SceneNode& head) const;
  // An axis-aligned slab whose top lies on `area`: lamp light falls on it.
  void Ground(scenekit::SceneNode& slab, const Rect& area) const;
  // The LightmapHandler's night lightmaps and sky.
  nlohmann::json HandlerFields() const;
  bool Write(const std::filesystem::path& root, std::string& error) const;

 private:
  Rect atlas_;  // what the ground's lightmap covers
  std::vector<StreetLamp> lamps_;
};

}  // namespace mapgen
