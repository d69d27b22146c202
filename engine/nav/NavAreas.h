#pragma once
// Navigation areas: the kinds of surface a path may cross, by name and index. A polygon
// carries its area index and the flag 1 << index, so an area mask (bit i = area i, -1 = all)
// filters paths directly.
#include <string_view>

namespace engine {

class NavAreas {
 public:
  static constexpr int kAllAreas = -1;
  // Unmarked walkable ground.
  static constexpr int kWalkable = 0;
  static constexpr int kRoad = 1;
  static constexpr int kSidewalk = 2;
  static constexpr int kCrossing = 3;
  static constexpr int kGrass = 4;
  static constexpr int kCount = 5;

  // -1 for a name that is not an area. "AllAreas" is a mask, not an area.
  static int FromName(std::string_view name);
  // Empty for an index out of range.
  static std::string_view Name(int index);
};

}  // namespace engine
