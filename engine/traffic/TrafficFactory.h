#pragma once
// The package's own traffic bodies, built in code: a physical car (a 1,200 kg rigid body
// on four wheel colliders, with a CarWalker and its TrafficCarDriver) and a person (a
// kinematic capsule with a PedestrianWalker moved by a PedestrianMover). Both are drawn
// with primitive meshes in the given colour.
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class TrafficFactory {
 public:
  static constexpr const char* kCarTag = "TrafficCar";
  static constexpr const char* kPedestrianTag = "Pedestrian";

  // The car with its wheels on the ground at `position`.
  static GameObject* CreateCar(const Vec3& position, const Quat& rotation, const Color& paint);
  // The same car made of `look`, an object that brings its own body shapes: it gets the
  // collider, rigid body, wheels, walker and driver, and no primitive body or cabin.
  static GameObject* CreateCar(const Vec3& position, const Quat& rotation, GameObject& look);
  static GameObject* CreatePedestrian(const Vec3& position, const Quat& rotation, const Color& clothes);
  // A pleasant colour for the `index`th car or person.
  static Color PaintColor(int index);
};

}  // namespace engine
