/*
 * Draws each camera of a frame in turn: the sun's shadow map if there is one, the clear and sky,
 * opaque meshes, projected decals, transparent meshes and last the flares. A Pass remembers what
 * is bound during one camera so that DrawList can skip repeated changes, and code that binds
 * something else must reset it. Uniforms stay in their program between draws, so the camera-wide
 * ones are sent once per program and pass. Steps set GL state for those after them, so their order
 * matters. All of it needs a current GL context.
 */
#include "engine/render/GlRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <string>

#include "engine/render/DefaultMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The mode travels in x: 0 is no fog, 1 linear, 2 exponential and 3 any other mode.
Vec4 FogParams(const RenderSettings& env) {
  if (!env.fog) return {0, 0, 0, 0};
  const float mode = env.fogMode == FogMode::Linear ? 1.f : env.fogMode == FogMode::Exponential ? 2.f : 3.f;
  return {mode, env.fogDensity, env.fogStartDistance, env.fogEndDistance};
}

void SetBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Opaque:
    case BlendMode::Cutout: glDisable(GL_BLEND); break;
    case BlendMode::Transparent:
      glEnable(GL_BLEND);
      // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.75,
      // where the colour factors would give 0.5.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
    case BlendMode::Additive:
      glEnable(GL_BLEND);
      // What is already there is kept in full, so additive surfaces look the same in any order.
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
      break;
  }
}

}  // namespace

// What is known about GL state while one camera is drawn; RenderCamera makes a fresh one each
// time.
struct GlRenderer::Pass {
  const RenderFrame& frame;
  const CameraCommand& camera;
  Mat4 viewProjection;
  Mat4 shadowMatrix;
  bool shadows;
  const GlProgram* program = nullptr;
  const Material* material = nullptr;
  int shadowOn = -1;  // what the bound program's uShadowOn holds; -1 unknown
  const Texture* lightmap = nullptr;  // bound to the program's uLightmap
  // A null lightmap is a valid state, so this flag, not the pointer, says whether the binding is
  // known.
  bool lightmapKnown = false;
  // One flag per entry of programs_: its camera-wide uniforms have been sent in this pass.
  std::array<bool, 5> prepared{};
};

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
  if (emptyVao_ != 0 && Window::HasCurrentContext()) glDeleteVertexArrays(1, &emptyVao_);
}

// Returns null as soon as one program fails to build.
std::unique_ptr<GlRenderer> GlRenderer::Create() {
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  // The enum value is the index into programs_, so the kinds must stay numbered 0 to 4 without
  // gaps.
  for (int kind = 0; kind < 5; ++kind) {
    r->programs_[static_cast<size_t>(kind)] =
        GlProgram::Build(static_cast<ShaderProgramKind>(kind), ShaderDialect::Desktop);
    if (!r->programs_[static_cast<size_t>(kind)]) return nullptr;
  }
  // A core profile refuses to draw without a vertex array bound, even when no attributes are read,
  // as in DrawSky.
  glGenVertexArrays(1, &r->emptyVao_);
  r->flareQuad_ = PrimitiveMesh::Get(PrimitiveType::Quad);
  r->flareMaterial_ = std::make_shared<Material>("Particles/Additive");
  r->flareMaterial_->SetMainTexture(DefaultMaterials::SoftDisc(64, 2.f));  // a tighter glow than smoke
  return r;
}

const GlProgram& GlRenderer::ProgramFor(const Material& material) const {
  return *programs_[static_cast<size_t>(material.Program())];
}

void GlRenderer::Render(const RenderFrame& frame) {
  drawCalls_ = 0;
  // Clockwise triangles are front faces; RenderCamera flips this for a mirrored view and puts it
  // back.
  glFrontFace(GL_CW);
  for (const CameraCommand& camera : frame.cameras) RenderCamera(frame, camera);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Binding an index buffer changes the vertex array that is bound at the time, so none is left
  // bound.
  glBindVertexArray(0);
  resources_.Collect();
}

// The caller must have checked that frame.sun is set. Hands back the matrix that the lit programs
// later use to look up the map.
void GlRenderer::ShadowPass(const RenderFrame& frame, const CameraCommand& camera, Mat4& shadowMatrix) {
  // Shadows need not reach past the far plane: a distance of 150 with a far clip of 100 fits the
  // map to 100.
  shadowMatrix = ShadowMap::Fit(camera.position, camera.forward, frame.sun->direction,
                                std::min(frame.shadowDistance, camera.farClip), frame.shadowResolution);
  shadowMap_.Begin(frame.shadowResolution);
  const GlProgram& depth = *programs_[static_cast<size_t>(ShaderProgramKind::Depth)];
  depth.Use();
  depth.Set("uViewProjection", shadowMatrix);
  depth.Set("uTime", frame.time);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // thin and open meshes cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep slopes, so that lit surfaces do not
  // shadow themselves.
  glPolygonOffset(1.5f, 2.f);
  // Swaying meshes cast swaying shadows.
  for (const DrawCommand& draw : camera.shadowCasters) {
    // Set for each caster, since the uniform would otherwise keep the wind of the one before.
    depth.Set("_WindDirection", draw.material ? draw.material->GetVector("_WindDirection") : Vec4(0.f));
    DrawMesh(depth, draw);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::RenderCamera(const RenderFrame& frame, const CameraCommand& camera) {
  Pass pass{frame, camera, camera.projection * camera.view, Mat4(1.f), false};
  // With any of these missing the matrix stays the identity and DrawList sends uShadowOn as 0.
  if (frame.shadows && frame.sun && frame.sun->shadows && !camera.shadowCasters.empty()) {
    // Comes before the target and viewport are bound below, because it draws into the shadow map
    // instead.
    ShadowPass(frame, camera, pass.shadowMatrix);
    pass.shadows = true;
  }

  // Framebuffer 0 is the window.
  GLuint target = 0;
  if (camera.target != nullptr) target = resources_.Target(*camera.target).framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(camera.x, camera.y, camera.width, camera.height);
  // glClear ignores the viewport but obeys the scissor; without it a camera covering half the
  // window would wipe the other half.
  glEnable(GL_SCISSOR_TEST);
  glScissor(camera.x, camera.y, camera.width, camera.height);
  // glClear leaves depth untouched while depth writes are off.
  glDepthMask(GL_TRUE);
  if (camera.clear == ClearMode::SolidColor || camera.clear == ClearMode::Skybox) {
    // A skybox camera clears to the fog colour first, and the sky is then drawn over it.
    const Color& c = camera.clear == ClearMode::SolidColor ? camera.background : frame.environment.fogColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  } else if (camera.clear == ClearMode::DepthOnly) {
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  if (camera.clear == ClearMode::Skybox) DrawSky(frame, camera);

  // A mirrored view reverses the winding on screen, so the front faces become the
  // counter-clockwise ones.
  glFrontFace(camera.invertCulling ? GL_CCW : GL_CW);
  glEnable(GL_DEPTH_TEST);
  // Equal depth passes, so a surface can be drawn again over itself.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  DrawList(pass, camera.opaque, false);

  // Decals: the receivers once more, blended over what is there.
  if (!camera.projectors.empty()) {
    const GlProgram& program = *programs_[static_cast<size_t>(ShaderProgramKind::Projector)];
    PrepareProgram(pass, program);
    // The receivers have already written their depth in the opaque pass.
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the repeated surfaces slightly towards the viewer so that they win against their own
    // first drawing.
    glPolygonOffset(-1.f, -1.f);
    glDisable(GL_CULL_FACE);
    SetBlend(BlendMode::Transparent);
    for (const ProjectorCommand& projector : camera.projectors) {
      if (projector.material == nullptr) continue;
      BindMaterial(program, *projector.material);
      // A projector material without a _ShadowTex projects its main texture instead.
      if (!projector.material->GetTexture("_ShadowTex") && projector.material->mainTexture())
        program.BindTexture("_ShadowTex", GL_TEXTURE_2D, resources_.Texture(*projector.material->mainTexture()));
      program.Set("uProjectorMatrix", projector.viewProjection);
      program.Set("uProjectorDirection", projector.direction);
      // The receivers' own materials are not used; the projector's stays bound for all of them.
      for (const DrawCommand& draw : projector.receivers) DrawMesh(program, draw);
    }
    pass.material = nullptr;
    glDisable(GL_POLYGON_OFFSET_FILL);
  }

  // Transparent surfaces are tested against depth but do not write it, so a near one does not cut
  // out another drawn after it.
  glDepthMask(GL_FALSE);
  DrawList(pass, camera.transparent, true);
  DrawFlares(camera);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  // Left on, the scissor would also apply to drawing outside this camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
  glFrontFace(GL_CW);
}

// Must run straight after the clear: with no depth test it paints over everything in the viewport.
void GlRenderer::DrawSky(const RenderFrame& frame, const CameraCommand& camera) {
  const GlProgram& sky = *programs_[static_cast<size_t>(ShaderProgramKind::Sky)];
  const RenderSettings& env = frame.environment;
  sky.Use();
  // The sky ignores the camera's position, so drop translation from the view.
  Mat4 view = camera.view;
  view[3] = Vec4(0, 0, 0, 1);
  // Turns screen positions back into view directions; with the translation gone these start at the
  // origin, hence the zero camera position.
  sky.Set("uInverseViewProjection", glm::inverse(camera.projection * view));
  sky.Set("uCameraPosition", Vec3(0.f));
  sky.Set("uSkyTop", Rgb(env.skyTopColor));
  sky.Set("uSkyHorizon", Rgb(env.skyHorizonColor));
  sky.Set("uGround", Rgb(env.groundColor));
  const Material* box = env.skybox.get();
  const auto cube = box ? box->GetTexture("_Tex") : nullptr;
  const bool hasCube = cube && cube->IsCube();
  sky.Set("uHasCube", hasCube ? 1 : 0);
  // The black cube keeps a cube texture on the sampler's unit when there is no sky texture.
  sky.BindTexture("_Tex", GL_TEXTURE_CUBE_MAP, hasCube ? resources_.Texture(*cube) : resources_.BlackCube());
  sky.Set("_Tint", box && box->HasProperty("_Tint") ? box->GetColor("_Tint").ToVec4() : Vec4(0.5f, 0.5f, 0.5f, 1));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  // A single triangle with no vertex buffers; the vertex shader has to make its own positions.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  glDepthMask(GL_TRUE);
}

// Makes the program current and forgets what was cached for the previous one, because uniform
// values belong to a program. The material is forgotten too, so the next draw binds it again.
void GlRenderer::PrepareProgram(Pass& pass, const GlProgram& program) {
  program.Use();
  pass.program = &program;
  pass.material = nullptr;
  pass.shadowOn = -1;
  pass.lightmapKnown = false;
  // Texture units are shared by every program: another program may have bound its own
  // texture to the shadow map's unit since.
  if (program.SamplerUnit("uShadowMap") >= 0)
    program.BindTexture("uShadowMap", GL_TEXTURE_2D, shadowMap_.DepthTexture());
  // The last index is taken without a comparison, so the program must be one of programs_.
  size_t index = 0;
  while (index + 1 < programs_.size() && programs_[index].get() != &program) ++index;
  // A list that alternates between two programs sends the values below once for each, not at every
  // switch.
  if (pass.prepared[index]) return;
  pass.prepared[index] = true;
  const RenderSettings& env = pass.frame.environment;
  const CameraCommand& camera = pass.camera;
  program.Set("uViewProjection", pass.viewProjection);
  program.Set("uCameraPosition", camera.position);
  program.Set("uTime", pass.frame.time);
  program.Set("uFogColor", env.fogColor.ToVec4());
  program.Set("uFogParams", FogParams(env));
  program.Set("uAmbient", Rgb(env.ambientLight));
  program.Set("uSkyTop", Rgb(env.skyTopColor));
  program.Set("uSkyHorizon", Rgb(env.skyHorizonColor));
  program.Set("uGround", Rgb(env.groundColor));
  if (pass.frame.sun) {
    const LightCommand& sun = *pass.frame.sun;
    program.Set("uSunDirection", math::Normalized(sun.direction));
    program.Set("uSunColor", Rgb(sun.color) * sun.intensity);
    program.Set("uShadowStrength", sun.shadowStrength);
  } else {
    // Without a sun the direction is still a valid unit vector, and the black colour removes its
    // light.
    program.Set("uSunDirection", Vec3(0, -1, 0));
    program.Set("uSunColor", Vec3(0.f));
  }
  program.Set("uShadowMatrix", pass.shadowMatrix);
  // Uses the same capped distance as ShadowPass; the two must change together for the bias to suit
  // the map.
  program.Set("uShadowBias", ShadowMap::Bias(std::min(pass.frame.shadowDistance, camera.farClip),
                                             pass.frame.shadowResolution));

  // Zero-filled and sent whole, so unused entries do not keep lights from an earlier camera.
  // Lights beyond kMaxLights are dropped from the end of the list.
  std::array<Vec4, ShaderLibrary::kMaxLights> position{}, direction{}, color{}, params{};
  const int count = static_cast<int>(std::min<size_t>(camera.lights.size(), ShaderLibrary::kMaxLights));
  for (int i = 0; i < count; ++i) {
    const LightCommand& l = camera.lights[static_cast<size_t>(i)];
    const size_t k = static_cast<size_t>(i);
    // w marks a spot light.
    position[k] = Vec4(l.position, l.type == LightType::Spot ? 1.f : 0.f);
    direction[k] = Vec4(math::Normalized(l.direction), 0.f);
    color[k] = Vec4(Rgb(l.color) * l.intensity, 1.f);
    // spotAngle is the full cone. At 60 degrees the outer cosine is cos 30 = 0.866 and the inner
    // one, at 80% of the half-angle, cos 24 = 0.914.
    const float outer = std::cos(l.spotAngle * 0.5f * math::kDeg2Rad);
    const float inner = std::cos(l.spotAngle * 0.5f * 0.8f * math::kDeg2Rad);
    // The minimum keeps the range above zero.
    params[k] = Vec4(std::max(l.range, 1e-3f), outer, inner, 0.f);
  }
  program.Set("uLightCount", count);
  program.SetArray("uLightPosition", position.data(), ShaderLibrary::kMaxLights);
  program.SetArray("uLightDirection", direction.data(), ShaderLibrary::kMaxLights);
  program.SetArray("uLightColor", color.data(), ShaderLibrary::kMaxLights);
  program.SetArray("uLightParams", params.data(), ShaderLibrary::kMaxLights);
}

// The program must already be in use. Names it lacks are skipped, so one list of defaults serves
// all programs.
void GlRenderer::BindMaterial(const GlProgram& program, const Material& material) {
  // Defaults first, so a property a material lacks never keeps the previous material's value.
  for (const char* name : {"_Color", "_BaseColor", "_DiffuseColor", "_TintColor", "_Tint"})
    program.Set(name, Vec4(1.f));
  program.Set("_EmissionColor", Vec4(0, 0, 0, 1));
  program.Set("_ReflectionStrength", 0.f);
  program.Set("_Glossiness", 0.f);
  program.Set("_Cutoff", 0.5f);
  program.Set("_IntenceVal", 1.f);
  program.Set("_WindDirection", Vec4(0.f));
  for (const char* name : {"_MainTex", "_DiffuseMap", "_ShadowTex"}) {
    program.BindTexture(name, GL_TEXTURE_2D, resources_.WhiteTexture());
    // Scale in x and y, offset in z and w: this leaves texture coordinates as they are.
    program.Set(std::string(name) + "_ST", Vec4(1, 1, 0, 0));
  }
  program.BindTexture("_ReflectionMap", GL_TEXTURE_CUBE_MAP, resources_.BlackCube());
  program.Set("uHasReflectionMap", 0);
  program.Set("uAlphaTest", material.Blend() == BlendMode::Cutout ? 1 : 0);

  // The material's own values come after the defaults so that they replace them.
  for (const auto& p : material.Colors()) program.Set(p.name, p.value.ToVec4());
  for (const auto& p : material.Floats()) program.Set(p.name, p.value);
  for (const auto& p : material.Vectors()) program.Set(p.name, p.value);
  for (const auto& p : material.Textures()) {
    program.Set(p.name + "_ST", Vec4(p.scale, p.offset));
    // A slot without a texture keeps the white default but still gets its scale and offset.
    if (!p.texture) continue;
    const bool cube = p.texture->IsCube();
    program.BindTexture(p.name, cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, resources_.Texture(*p.texture));
    if (cube && p.name == "_ReflectionMap") program.Set("uHasReflectionMap", 1);
  }
}

// Returns false, with nothing drawn, for a missing mesh, a submesh out of range or one without
// indices. The program must be in use.
bool GlRenderer::DrawMesh(const GlProgram& program, const DrawCommand& draw) {
  if (draw.mesh == nullptr) return false;
  const GlResources::GpuMesh* gpu = resources_.Mesh(*draw.mesh);
  if (gpu == nullptr || draw.subMesh < 0 || draw.subMesh >= static_cast<int>(gpu->subMeshes.size())) return false;
  const auto [first, count] = gpu->subMeshes[static_cast<size_t>(draw.subMesh)];
  if (count == 0) return false;
  program.Set("uModel", draw.model);
  // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
  // turns (1, 1, 0) into (0.5, 1, 0).
  program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(draw.model))));
  // Needs both a skinned mesh and a pose; without either the mesh is drawn rigid.
  const bool skinned = gpu->skinned && draw.skin != nullptr && draw.skinOwner != nullptr;
  program.Set("uSkinned", skinned ? 1 : 0);
  if (skinned)
    program.BindTexture("uBones", GL_TEXTURE_2D,
                        resources_.BoneTexture(*draw.skinOwner, *draw.skin, draw.skinVersion));
  glBindVertexArray(gpu->vao);
  // The offset is in bytes: a submesh that starts at index 36 begins at byte 144.
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  ++drawCalls_;
  return true;
}

// Draws in the order given, so any sorting by material or distance has to be done by whoever fills
// the list.
void GlRenderer::DrawList(Pass& pass, const std::vector<DrawCommand>& list, bool transparent) {
  pass.program = nullptr;
  pass.material = nullptr;
  // These two mirror the GL state set just below; a change to one needs the same change to the
  // other.
  BlendMode blend = BlendMode::Opaque;
  bool culling = true;
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  SetBlend(blend);
  for (const DrawCommand& draw : list) {
    if (draw.material == nullptr) continue;
    const GlProgram& program = ProgramFor(*draw.material);
    // PrepareProgram clears pass.material, so a change of program also binds the material again,
    // even if it is the same one.
    if (&program != pass.program) PrepareProgram(pass, program);
    if (draw.material != pass.material) {
      BindMaterial(program, *draw.material);
      pass.material = draw.material;
      // The opaque list leaves blending off whatever its materials ask for.
      if (transparent && draw.material->Blend() != blend) {
        blend = draw.material->Blend();
        SetBlend(blend);
      }
      // Equal means the state is wrong: a double-sided material with culling on, or a single-sided
      // one with it off.
      if (draw.material->DoubleSided() == culling) {
        culling = !draw.material->DoubleSided();
        if (culling)
          glEnable(GL_CULL_FACE);
        else
          glDisable(GL_CULL_FACE);
      }
    }
    BindLightmap(pass, program, draw);
    const int shadowed = pass.shadows && draw.receiveShadows ? 1 : 0;
    if (shadowed != pass.shadowOn) {
      program.Set("uShadowOn", shadowed);
      pass.shadowOn = shadowed;
    }
    DrawMesh(program, draw);
  }
}

void GlRenderer::BindLightmap(Pass& pass, const GlProgram& program, const DrawCommand& draw) {
  if (!pass.lightmapKnown || draw.lightmap != pass.lightmap) {
    // 0 is no lightmap, 1 colour alone, 2 colour with directions.
    const int mode = draw.lightmap == nullptr ? 0 : draw.lightmapDir == nullptr ? 1 : 2;
    program.Set("uLightmapMode", mode);
    program.BindTexture("uLightmap", GL_TEXTURE_2D,
                        draw.lightmap ? resources_.Texture(*draw.lightmap) : resources_.WhiteTexture());
    program.BindTexture("uLightmapDir", GL_TEXTURE_2D,
                        draw.lightmapDir ? resources_.Texture(*draw.lightmapDir) : resources_.WhiteTexture());
    pass.lightmap = draw.lightmap;
    pass.lightmapKnown = true;
  }
  // Objects that share a lightmap use different parts of it, so this is sent for each draw.
  if (draw.lightmap != nullptr) program.Set("uLightmapST", draw.lightmapScaleOffset);
}

// Runs last in a camera because it overwrites the Unlit program's camera uniforms; the next
// camera's fresh Pass sends them again.
void GlRenderer::DrawFlares(const CameraCommand& camera) {
  if (camera.flares.empty()) return;
  const GlProgram& program = *programs_[static_cast<size_t>(ShaderProgramKind::Unlit)];
  program.Use();
  // Pixels of the camera's rectangle, centred.
  const float w = static_cast<float>(camera.width), h = static_cast<float>(camera.height);
  program.Set("uViewProjection", glm::orthoLH_NO(-w * 0.5f, w * 0.5f, -h * 0.5f, h * 0.5f, -1.f, 1.f));
  program.Set("uCameraPosition", Vec3(0.f));
  program.Set("uFogParams", Vec4(0.f));
  BindMaterial(program, *flareMaterial_);
  // Flares are not hidden by geometry in front of them.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(BlendMode::Additive);
  const Mat4 viewProjection = camera.projection * camera.view;
  for (const FlareCommand& flare : camera.flares) {
    const Vec4 clip = viewProjection * Vec4(flare.position, 1.f);
    // Points behind the camera have w at or below zero, and dividing by it would mirror them onto
    // the screen.
    if (clip.w <= 0.f) continue;
    const Vec3 ndc = Vec3(clip) / clip.w;
    // A flare goes out as soon as its centre leaves the rectangle or lies past the far plane.
    if (std::fabs(ndc.x) > 1.f || std::fabs(ndc.y) > 1.f || ndc.z > 1.f) continue;
    // A tenth of the view's height at brightness 1: 108 for a height of 1080.
    const float size = h * 0.1f * flare.brightness;
    // Comes after BindMaterial, which would set the colour back.
    program.Set("_Color", flare.color.ToVec4());
    DrawCommand quad;
    quad.mesh = flareQuad_.get();
    // From -1..1 to pixels from the centre: x = 0.5 in a width of 1920 lands 480 to the right.
    quad.model = glm::scale(glm::translate(Mat4(1.f), Vec3(ndc.x * w * 0.5f, ndc.y * h * 0.5f, 0.f)),
                            Vec3(size, size, 1.f));
    DrawMesh(program, quad);
  }
  // Culling and blending are not restored here; DrawList and RenderCamera set them again.
  glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
