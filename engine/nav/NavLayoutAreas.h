#pragma once
// Areas of a map from its layout file (generated/layouts/<Map>.json, written by the map
// generator): roads, then parks as grass, then sidewalks and plazas, then crosswalks over
// the roads. Keys the file lacks add nothing.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class NavGeometry;

class NavLayoutAreas {
 public:
  // False with `error` when the file cannot be read or is malformed.
  static bool Read(const std::filesystem::path& file, NavGeometry& into, std::string& error);
  static bool Add(const nlohmann::json& layout, NavGeometry& into, std::string& error);
};

}  // namespace engine
