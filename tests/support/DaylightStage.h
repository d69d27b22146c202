#pragma once
// The daylight figures are pictured in: a high sun from behind the left shoulder of the
// view with soft shadows, and views on a pale blue sky.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

struct DaylightStage {
  static engine::Light* Sun() {
    auto* sun = engine::GameObject::Create("Sun");
    sun->transform().SetRotation(engine::math::Euler(40, 150, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.1f;
    light->shadows = engine::LightShadows::Soft;
    return light;
  }
  // A view from `at` onto `lookAt` with a vertical field of `fieldOfView` degrees.
  static engine::Camera* View(const engine::Vec3& at, const engine::Vec3& lookAt, float fieldOfView) {
    auto* eye = engine::GameObject::Create("Camera");
    eye->transform().SetPosition(at);
    eye->transform().LookAt(lookAt);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->fieldOfView = fieldOfView;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::Color(0.62f, 0.72f, 0.85f);
    return camera;
  }
};
