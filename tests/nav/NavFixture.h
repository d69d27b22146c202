#pragma once
// Small worlds of box colliders baked into a navigation mesh the way a map is: static
// colliders in the active scene, a NavMeshSurface that bakes them when it starts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/support/EngineTest.h"

class NavFixture : public EngineTest {
 protected:
  // A box whose top or sides are walked on or walked around.
  engine::GameObject* Box(const engine::Vec3& center, const engine::Vec3& size, int layer = 0) {
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->transform().SetPosition(center);
    box->transform().SetLocalScale(size);
    box->AddComponent<engine::BoxCollider>();
    box->SetLayer(layer);
    return box;
  }
  // A floor whose top is at y = 0.
  engine::GameObject* Floor(float minX, float minZ, float maxX, float maxZ) {
    return Box({(minX + maxX) * 0.5f, -0.25f, (minZ + maxZ) * 0.5f}, {maxX - minX, 0.5f, maxZ - minZ});
  }
  engine::NavMeshSurface& Bake() {
    engine::GameObject* go = engine::GameObject::Create("Navigation");
    surface_ = go->AddComponent<engine::NavMeshSurface>();
    surface_->settings.cellSize = 0.25f;
    surface_->settings.tileSize = 64;
    runtime().RunFrames(1);
    return *surface_;
  }
  engine::NavMeshSurface* surface_ = nullptr;
};
