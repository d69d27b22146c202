#pragma once
// Executes a RenderFrame with OpenGL 3.3: per camera the sun's shadow pass, clear and
// sky, opaque draws, projected decals, transparent draws and flares. Needs a current
// context for its whole life.
#include <array>
#include <memory>

#include "engine/render/GlProgram.h"
#include "engine/render/GlResources.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/ShadowMap.h"

namespace engine {

class Mesh;

class GlRenderer {
 public:
  // Null when the shaders do not build on this context.
  static std::unique_ptr<GlRenderer> Create();
  ~GlRenderer();

  void Render(const RenderFrame& frame);
  // Draw calls issued by the last Render().
  int DrawCalls() const { return drawCalls_; }
  GlResources& Resources() { return resources_; }

 private:
  GlRenderer();
  struct Pass;
  void RenderCamera(const RenderFrame& frame, const CameraCommand& camera);
  void ShadowPass(const RenderFrame& frame, const CameraCommand& camera, Mat4& shadowMatrix);
  void DrawSky(const RenderFrame& frame, const CameraCommand& camera);
  void DrawList(Pass& pass, const std::vector<DrawCommand>& list, bool transparent);
  void DrawFlares(const CameraCommand& camera);
  void BindLightmap(Pass& pass, const GlProgram& program, const DrawCommand& draw);
  const GlProgram& ProgramFor(const Material& material) const;
  void PrepareProgram(Pass& pass, const GlProgram& program);
  void BindMaterial(const GlProgram& program, const Material& material);
  bool DrawMesh(const GlProgram& program, const DrawCommand& draw);

  GlResources resources_;
  ShadowMap shadowMap_;
  std::array<std::unique_ptr<GlProgram>, 5> programs_;
  GLuint emptyVao_ = 0;
  std::shared_ptr<Mesh> flareQuad_;
  std::shared_ptr<Material> flareMaterial_;
  int drawCalls_ = 0;
};

}  // namespace engine
