#pragma once
// Field values for the engine components the generators place. Field names are those the
// components declare in Fields(); enums are written as their numbers.
#include <string>

#include <nlohmann/json.hpp>

#include "tools/scenekit/SceneNode.h"

namespace scenekit {

// How data files refer to a resource asset and to an object of the same file.
nlohmann::json AssetRef(const std::string& name);
nlohmann::json ObjectRef(const SceneNode& target);
// Mesh filter + renderer drawing a built-in primitive mesh ("Cube", "Sphere", "Cylinder", "Capsule", "Plane",
// "Quad", named by its asset name) with one material.
void AddMesh(SceneNode& node, const std::string& primitive, const std::string& material, bool castShadows = true);
void AddBoxCollider(SceneNode& node, const Vec3& center = {}, const Vec3& size = {1, 1, 1}, bool trigger = false);
void AddRigidbody(SceneNode& node, float mass, float drag = 0.05f, float angularDrag = 0.05f, bool kinematic = false);

enum class LightKind { Directional = 0, Point = 1, Spot = 2 };
void AddLight(SceneNode& node, LightKind kind, const Color& color, float intensity, float range = 10,
              float spotAngle = 30, bool shadows = false);

// A box-shaped child: unit cube scaled to `size`, centred at `center` in the parent's frame.
SceneNode& AddBlock(SceneNode& parent, const std::string& name, const Vec3& center, const Vec3& size,
                    const std::string& material, bool collider);

}  // namespace scenekit
