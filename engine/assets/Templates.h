#pragma once
// Templates by name (templates/<Name>.json): each is loaded once into a prototype that
// is never live and is copied with Instantiate.
//
//   if (engine::GameObject* car = engine::Templates::Load("Cars/Car13")) engine::Instantiate(*car, at, turn);
#include <string>

namespace engine {

class GameObject;

class Templates {
 public:
  // Null, with the reason logged, when the template is missing or refused.
  static GameObject* Load(const std::string& name);
};

}  // namespace engine
