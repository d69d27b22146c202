#pragma once
// Registers the render module's component types by name, for loading them from data.
namespace engine {

class RenderComponents {
 public:
  static void Register();
};

}  // namespace engine
