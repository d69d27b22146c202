/*
 * Hands each concrete physics component type, from the rigid body through the colliders to the
 * joints, to the component registry in one call.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// Nothing here discovers types by itself: a new collider or joint needs its include above and its
// own line below. The registration is by concrete type, so a shared base class would not cover the
// types derived from it.
void RegisterPhysicsComponents() {
  ComponentRegistry::Register<Rigidbody>();
  ComponentRegistry::Register<BoxCollider>();
  ComponentRegistry::Register<SphereCollider>();
  ComponentRegistry::Register<CapsuleCollider>();
  ComponentRegistry::Register<MeshCollider>();
  ComponentRegistry::Register<TerrainCollider>();
  ComponentRegistry::Register<WheelCollider>();
  ComponentRegistry::Register<FixedJoint>();
  ComponentRegistry::Register<HingeJoint>();
  ComponentRegistry::Register<ConfigurableJoint>();
  ComponentRegistry::Register<CharacterJoint>();
}

}  // namespace engine
