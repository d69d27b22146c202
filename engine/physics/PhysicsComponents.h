#pragma once
// Registers the physics component types for loading from data.
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
