#pragma once
// The city plan as a data file for the systems that come later (traffic, pedestrians,
// activities): generated/layouts/<Map>.json. Points are [x, y, z] in metres, yaws in
// degrees about +Y, rectangles [minX, minZ, maxX, maxZ]. Ids index their own lists.
//   roads:       rect of each paved surface cars use (segments, junctions, drag strip)
//   junctions:   id, center, size [x, z], lights, segments
//   lanes:       id, segment, index (0 next to the centre line), from/to junction, start,
//                end (junction edges; crosswalks take the last 4 m, traffic stops before
//                them), speedLimit (km/h)
//   connections: junction, from/to lane, turn ("straight", "left", "right"), path
//   lights:      junction, lane, position, yaw, phase (0: traffic along Z, 1: along X)
//   walkAreas:   kind ("sidewalk", "crosswalk", "park", "plaza"), rect, height
//   sites:       name, area, entry, entryYaw, points, yaws
//   spawnPoints: name, position, yaw
#include <nlohmann/json.hpp>

#include "tools/mapgen/CityLayout.h"

namespace mapgen {

nlohmann::json LayoutJson(const CityLayout& city, const std::string& map);

}  // namespace mapgen
