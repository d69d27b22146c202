#pragma once
// World-space geometry that turns to face each camera (particles, lines, trails): one
// mesh per camera slot, rebuilt when that camera draws the renderer.
#include <memory>
#include <vector>

#include "engine/render/CameraView.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct StripPoint {
  Vec3 position;
  float width;  // m
  Color color;
};

class CameraFacingMesh {
 public:
  // The mesh for this camera, emptied for refilling.
  Mesh& Begin(const CameraView& camera);
  // Square billboards: centre, size (m), colour.
  static void Billboards(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points);
  // A ribbon through the points, widened across the line of sight.
  static void Strip(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points);
  // Rebuilds this camera's ribbon and queues it without shadows, drawn with `material` or,
  // when that is null, the default line material.
  void SubmitStrip(const CameraView& camera, const std::vector<StripPoint>& points, const Material* material,
                   std::vector<DrawCommand>& out);

 private:
  std::vector<std::shared_ptr<Mesh>> meshes_;
};

}  // namespace engine
