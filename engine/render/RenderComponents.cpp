/*
 * Enters the render module's component types in the ComponentRegistry, one call per type.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

// Run this before loading data that names one of these types. A further component class needs its
// header included above and a Register call of its own here, as nothing in this function finds
// types by itself.
void RenderComponents::Register() {
  ComponentRegistry::Register<Camera>();
  ComponentRegistry::Register<LensFlare>();
  ComponentRegistry::Register<Light>();
  ComponentRegistry::Register<LineRenderer>();
  ComponentRegistry::Register<MeshFilter>();
  ComponentRegistry::Register<MeshRenderer>();
  ComponentRegistry::Register<ParticleSystem>();
  ComponentRegistry::Register<Projector>();
  ComponentRegistry::Register<TextMesh>();
  ComponentRegistry::Register<TrailRenderer>();
}

}  // namespace engine
