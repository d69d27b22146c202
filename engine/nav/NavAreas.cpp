/*
 * Translates between area names and indices through one table, where an entry's position is its
 * index.
 */
#include "engine/nav/NavAreas.h"

#include <array>

namespace engine {
namespace {

// The order must match the index constants: "Crossing" sits at position 3 because kCrossing is 3.
constexpr std::array<std::string_view, NavAreas::kCount> kNames = {"Walkable", "Road", "Sidewalk", "Crossing", "Grass"};

}  // namespace

int NavAreas::FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<int>(i);
  return -1;
}

std::string_view NavAreas::Name(int index) {
  if (index < 0 || index >= kCount) return {};
  return kNames[static_cast<size_t>(index)];
}

}  // namespace engine
