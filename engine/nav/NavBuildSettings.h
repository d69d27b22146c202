#pragma once
// How a navigation mesh is voxelised and which agents it serves. One mesh serves people
// and cars alike: areas, not separate meshes, keep cars on the roads.
#include "engine/core/Fields.h"

namespace engine {

struct NavBuildSettings {
  float cellSize = 0.4f;       // m, horizontal voxel size
  float cellHeight = 0.2f;     // m, vertical voxel size
  float agentHeight = 2.f;     // m, clearance needed above the surface
  float agentRadius = 0.5f;    // m, kept from walls and edges
  float agentMaxClimb = 0.4f;  // m, highest step (kerbs) walked up
  float agentMaxSlope = 45.f;  // degrees
  int tileSize = 160;          // cells per tile side
  int threads = 0;             // tiles baked in parallel; 0: one per core, at most 8

  void Fields(FieldVisitor& v) {
    FIELD(v, cellSize);
    FIELD(v, cellHeight);
    FIELD(v, agentHeight);
    FIELD(v, agentRadius);
    FIELD(v, agentMaxClimb);
    FIELD(v, agentMaxSlope);
    FIELD(v, tileSize);
    FIELD(v, threads);
  }
};

}  // namespace engine
