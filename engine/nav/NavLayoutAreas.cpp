/*
 * Reads a map layout and adds its roads and walk areas to the geometry as area boxes. Read loads
 * and parses the file and puts its path in front of any error; Add does the work and can be used
 * on a parsed layout directly. The order in which Add appends the boxes matters, since a later box
 * overrides an earlier one where they overlap.
 */
#include "engine/nav/NavLayoutAreas.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "engine/nav/NavAreas.h"
#include "engine/nav/NavGeometry.h"

namespace engine {
namespace {

using nlohmann::json;

// How far above and below a surface its area reaches: enough for the voxel rounding of
// the surface, less than a storey.
constexpr float kReach = 1.f;

// Reads four numbers as min x, min z, max x, max z and refuses a reversed rectangle. On false, out
// may already be partly overwritten, so callers use it after true only.
bool Rect(const json& item, const char* key, float (&out)[4]) {
  const auto it = item.find(key);
  if (it == item.end() || !it->is_array() || it->size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) return false;
    out[i] = (*it)[i].get<float>();
  }
  return out[0] <= out[2] && out[1] <= out[3];
}

float Height(const json& item) {
  const auto it = item.find("height");
  return it != item.end() && it->is_number() ? it->get<float>() : 0.f;
}

// The -1 for an unknown kind equals none of the passes in Add, so such an entry is skipped without
// an error.
int WalkArea(const std::string& kind) {
  if (kind == "sidewalk" || kind == "plaza") return NavAreas::kSidewalk;
  if (kind == "crosswalk") return NavAreas::kCrossing;
  if (kind == "park") return NavAreas::kGrass;
  return -1;
}

}  // namespace

bool NavLayoutAreas::Read(const std::filesystem::path& file, NavGeometry& into, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  json layout;
  if (!JsonText::Parse(text.str(), layout, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  if (!Add(layout, into, error)) {
    error = file.string() + ": " + error;
    return false;
  }
  return true;
}

bool NavLayoutAreas::Add(const json& layout, NavGeometry& into, std::string& error) {
  if (!layout.is_object()) {
    error = "a layout is an object";
    return false;
  }
  auto box = [&into](const float (&r)[4], float height, int area) {
    // The rectangle lies in the ground plane, so its second and fourth numbers become z. A height
    // of 2 gives a box from y = 1 to y = 3.
    into.AddAreaBox({{r[0], height - kReach, r[1]}, {r[2], height + kReach, r[3]}, area});
  };
  float r[4];
  if (const auto roads = layout.find("roads"); roads != layout.end() && roads->is_array())
    for (const json& road : *roads)
      if (road.is_object() && Rect(road, "rect", r)) box(r, Height(road), NavAreas::kRoad);
  const auto walk = layout.find("walkAreas");
  // Walk areas are optional; roads added above stay, and the call still succeeds.
  if (walk == layout.end() || !walk->is_array()) return true;
  // Later boxes win: grass under the park's paths, crossings over the roads.
  for (const int pass : {NavAreas::kGrass, NavAreas::kSidewalk, NavAreas::kCrossing})
    for (const json& w : *walk) {
      if (!w.is_object() || !w.contains("kind") || !w["kind"].is_string()) continue;
      if (WalkArea(w["kind"].get<std::string>()) == pass && Rect(w, "rect", r)) box(r, Height(w), pass);
    }
  return true;
}

}  // namespace engine
