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
  // Rebuild this camera's mesh and queue it without shadows, drawn with `material` or,
  // when that is null, the default line (strip) or particle (billboards) material.
  // A ribbon through the points, widened across the line of sight.
  void SubmitStrip(const CameraView& camera, const std::vector<StripPoint>& points, const Material* material,
                   std::vector<DrawCommand>& out);
  // Square billboards: centre, size (m), colour.
  void SubmitBillboards(const CameraView& camera, const std::vector<StripPoint>& points, const Material* material,
                        std::vector<DrawCommand>& out);

 private:
  // The mesh for this camera, made on its first use.
  Mesh& Begin(const CameraView& camera);
  static void Billboards(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points);
  static void Strip(Mesh& mesh, const CameraView& camera, const std::vector<StripPoint>& points);
  static void Queue(const Mesh& mesh, const Material& material, std::vector<DrawCommand>& out);

  std::vector<std::shared_ptr<Mesh>> meshes_;
};

}  // namespace engine
