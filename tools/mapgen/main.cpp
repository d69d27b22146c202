// mapgen <output folder>: writes the map scenes "City_v2", "Airport" and "Parking" with
// their materials, facade textures and night lightmaps, the bundle map bundles/chalosmap.orbisk, and the city's layout file
// (layouts/City_v2.json). Run by the build.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/mapgen/CityActivities.h"
#include "tools/mapgen/CityLayout.h"
#include "tools/mapgen/CityPolice.h"
#include "tools/mapgen/CityRacers.h"
#include "tools/mapgen/CityScene.h"
#include "tools/mapgen/CityStreetProps.h"
#include "tools/mapgen/FacadeTextures.h"
#include "tools/mapgen/LayoutJson.h"
#include "tools/mapgen/MapCommon.h"
#include "tools/mapgen/MapShell.h"
#include "tools/mapgen/SmallMaps.h"
#include "tools/scenekit/BundleWriter.h"
#include "tools/scenekit/DataWriter.h"

namespace {

// The bundle holds its scene and the materials it draws with, so it loads on its own.
bool WriteChalosBundle(const std::filesystem::path& root, std::string& error) {
  scenekit::MaterialSet materials;
  scenekit::SceneFile scene("chalosmap");
  mapgen::BuildChalosScene(scene, materials);
  mapgen::AddMapShell(scene, {true, true, {622.5f, 4, -12}, {12, 0, 0}, false, std::nullopt});
  std::map<std::string, std::string> entries;
  entries["scenes/chalosmap.json"] = scenekit::SceneJson(scene).dump();
  for (const auto& [name, material] : materials)
    entries["resources/" + name + ".json"] = scenekit::MaterialJson(material).dump();
  // Its materials name textures, which the game's own folders hold.
  return scenekit::WriteBundle(root / "bundles" / "chalosmap.orbisk", entries, error);
}

// The park's middle, where its two paths cross clear of its trees: the helicopter there,
// the jetpack on the path 14 m south of it.
std::optional<mapgen::FlyerSpots> ParkFlyers(const mapgen::CityLayout& city) {
  for (const mapgen::Block& b : city.blocks) {
    if (b.use != "Park") continue;
    const float top = city.kerbHeight + 2 * mapgen::kPaint;
    return mapgen::FlyerSpots{{b.lot.CenterX(), top, b.lot.CenterZ()}, {b.lot.CenterX(), top, b.lot.CenterZ() - 14}, 0};
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mapgen <output folder>\n");
    return 2;
  }
  const std::filesystem::path root = argv[1];
  std::string error;
  scenekit::MaterialSet materials;

  const mapgen::CityLayout city = mapgen::BuildCityLayout();
  const mapgen::NightLook night(city);
  scenekit::SceneFile cityScene("City_v2"), airport("Airport"), parking("Parking");
  mapgen::BuildCityScene(city, night, cityScene, materials);
  mapgen::BuildAirportScene(airport, materials);
  mapgen::BuildParkingScene(parking, materials);
  // The city's tank stands in the parking lot's aisle beside the truck, off the roads.
  mapgen::MapShellOptions cityShell{false, true, {6.25f, 4, -262}, {12, 0, 0}, true};
  for (const mapgen::Site& site : city.sites) {
    if (site.name == "ParkingArea")
      cityShell.tank = mapgen::TankPlacement{{site.area.CenterX(), city.kerbHeight, site.area.CenterZ() - 6.5f}, 90};
  }
  cityShell.flyers = ParkFlyers(city);
  mapgen::AddMapShell(cityScene, cityShell);
  mapgen::AddCityTraffic(cityScene);
  mapgen::AddCityStreetProps(city, cityScene);
  mapgen::AddCityActivities(city, night, cityScene);
  mapgen::AddCityPolice(cityScene);
  mapgen::AddCityRacers(city, cityScene);
  // The airport's tank stands on the apron, left of the start and clear of the stands; the
  // helicopter 14 m behind the on-foot start, the jetpack 1.5 m behind it.
  mapgen::AddMapShell(airport, {false, true, {144, 4, 183}, {12, 72, 0}, false, mapgen::TankPlacement{{120, 0, 228}, 72},
                                mapgen::FlyerSpots{{136.4f, 0, 181.6f}, {149.5f, 0, 181.6f}, 72}});
  // The parking game enables SpawnCar at the level's start.
  mapgen::AddMapShell(parking, {false, false, {0, 5, -112}, {15, 0, 0}, false, std::nullopt});
  mapgen::AddParkingGame(parking);
  // The layout file is the build's mark that the maps are done, so it is written last.
  const bool ok = mapgen::WriteFacadeTextures(root, error) && mapgen::WriteWantedStar(root, error) &&
                  night.Write(root, error) && scenekit::WriteScene(root, cityScene, error) &&
                  scenekit::WriteScene(root, airport, error) &&
                  scenekit::WriteScene(root, parking, error) && scenekit::WriteMaterials(root, materials, error) &&
                  WriteChalosBundle(root, error) &&
                  scenekit::WriteJson(root / "layouts" / "City_v2.json", mapgen::LayoutJson(city, "City_v2"), error);
  if (!ok) {
    std::fprintf(stderr, "mapgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
