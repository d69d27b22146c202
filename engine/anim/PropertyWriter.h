#pragma once
// Writes one animated value into a reflected field of a component, addressed by its field
// path: "fieldOfView", "offset.y" (a vector component), "settings.gain" (inside a struct).
// Floats, doubles, ints (rounded) and bools (set above 0.5) take the value.
#include <string>
#include <string_view>

namespace engine {

class Component;

class PropertyWriter {
 public:
  // False when the component has no such field.
  static bool Write(Component& component, std::string_view fieldPath, float value);
};

}  // namespace engine
