/*
 * Fills in component fields on nodes that are later written as data. The helpers fetch the field
 * object through SceneNode::Component, so a second call on the same node updates the component
 * instead of adding another. Optional fields are skipped at their usual value, which also means a
 * skipped field keeps what an earlier call set.
 */
#include "tools/scenekit/Components.h"

namespace scenekit {

nlohmann::json AssetRef(const std::string& name) { return name; }

// The path is taken as text at this moment, so the target and its ancestors need their final names
// first.
nlohmann::json ObjectRef(const SceneNode& target) { return target.Path(); }

void AddMesh(SceneNode& node, const std::string& primitive, const std::string& material, bool castShadows) {
  node.Component("MeshFilter")["sharedMesh"] = AssetRef(primitive);
  auto& renderer = node.Component("MeshRenderer");
  renderer["materials"] = nlohmann::json::array({AssetRef(material)});
  if (!castShadows) renderer["castShadows"] = false;
}

void AddBoxCollider(SceneNode& node, const Vec3& center, const Vec3& size, bool trigger) {
  auto& c = node.Component("BoxCollider");
  if (!(center == Vec3{})) c["center"] = ToJson(center);
  if (!(size == Vec3{1, 1, 1})) c["size"] = ToJson(size);
  if (trigger) c["isTrigger"] = true;
}

void AddRigidbody(SceneNode& node, float mass, float drag, float angularDrag, bool kinematic) {
  auto& b = node.Component("Rigidbody");
  b["mass"] = mass;
  b["drag"] = drag;
  b["angularDrag"] = angularDrag;
  if (kinematic) b["isKinematic"] = true;
}

void AddLight(SceneNode& node, LightKind kind, const Color& color, float intensity, float range, float spotAngle,
              bool shadows) {
  auto& l = node.Component("Light");
  l["type"] = static_cast<int>(kind);
  l["color"] = ToJson(color);
  l["intensity"] = intensity;
  // A point light gets a range, a spot light a range and an angle, a directional light neither.
  if (kind != LightKind::Directional) l["range"] = range;
  if (kind == LightKind::Spot) l["spotAngle"] = spotAngle;
  if (shadows) l["shadows"] = 2;  // soft
}

SceneNode& AddBlock(SceneNode& parent, const std::string& name, const Vec3& center, const Vec3& size,
                    const std::string& material, bool collider) {
  SceneNode& node = parent.Add(name).At(center).Scaled(size);
  AddMesh(node, "Cube", material);
  // The collider keeps its unit size because the node's scale already stretches it: a 4 by 2 by 1
  // block is a unit cube scaled {4, 2, 1}.
  if (collider) AddBoxCollider(node);
  return node;
}

}  // namespace scenekit
