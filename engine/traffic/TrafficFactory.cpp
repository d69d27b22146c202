/*
 * Assembles cars and people from components and primitive shapes. The painted car is the `look`
 * car made on an empty object, with a body and a cabin added afterwards. Drawn shapes get no
 * colliders of their own; one box or capsule takes their place in physics.
 */
#include "engine/traffic/TrafficFactory.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/traffic/CarWalker.h"
#include "engine/traffic/PedestrianMover.h"
#include "engine/traffic/PedestrianWalker.h"
#include "engine/traffic/TrafficCarDriver.h"

namespace engine {
namespace {

// Each call makes a new material, so recolouring one car leaves the others as they are.
std::shared_ptr<Material> Plain(const Color& color, float gloss) {
  auto material = std::make_shared<Material>("Standard");
  material->SetColor(color);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

GameObject* Shape(Transform& parent, const char* name, PrimitiveType type, const Vec3& at, const Vec3& size,
                  const std::shared_ptr<Material>& material) {
  GameObject* part = GameObject::Create(name);
  part->transform().SetParent(&parent, false);
  part->transform().SetLocalPosition(at);
  part->transform().SetLocalScale(size);
  part->AddComponent<MeshFilter>()->sharedMesh.Reset(PrimitiveMesh::Get(type));
  part->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  return part;
}

}  // namespace

Color TrafficFactory::PaintColor(int index) {
  static constexpr float kPalette[][3] = {{0.75f, 0.1f, 0.1f},  {0.1f, 0.25f, 0.6f}, {0.85f, 0.85f, 0.82f},
                                          {0.1f, 0.1f, 0.12f},  {0.55f, 0.57f, 0.6f}, {0.9f, 0.65f, 0.1f},
                                          {0.15f, 0.45f, 0.25f}, {0.45f, 0.2f, 0.45f}};
  // The cast makes negative indices usable: −1 becomes 4294967295 and picks entry 7, while 8 wraps
  // round to 0.
  const auto& c = kPalette[static_cast<unsigned>(index) % (sizeof(kPalette) / sizeof(kPalette[0]))];
  return {c[0], c[1], c[2], 1};
}

GameObject* TrafficFactory::CreateCar(const Vec3& position, const Quat& rotation, const Color& paint) {
  GameObject* car = CreateCar(position, rotation, *GameObject::Create("TrafficCar"));
  const auto paintMaterial = Plain(paint, 0.6f);
  const auto glass = Plain({0.12f, 0.15f, 0.2f, 1}, 0.9f);
  Shape(car->transform(), "Body", PrimitiveType::Box, {0, 0.5f, 0}, {1.8f, 0.6f, 4.4f}, paintMaterial);
  Shape(car->transform(), "Cabin", PrimitiveType::Box, {0, 1.05f, -0.3f}, {1.6f, 0.5f, 2.3f}, glass);
  return car;
}

// Works on `look` itself: it is tagged, moved and returned, not copied.
GameObject* TrafficFactory::CreateCar(const Vec3& position, const Quat& rotation, GameObject& look) {
  GameObject* car = &look;
  car->SetTag(kCarTag);
  // The wheels' suspension tops sit 0.5 m above the ground and rest half way down 0.3 m.
  car->transform().SetPositionAndRotation(position + rotation * Vec3(0, 0.5f, 0), rotation);
  auto* box = car->AddComponent<BoxCollider>();
  // Spans 0.25 to 0.85 m above the object's origin, which puts the underside 0.75 m above the
  // ground.
  box->center = {0, 0.55f, 0};
  box->size = {1.8f, 0.6f, 4.4f};
  auto* body = car->AddComponent<Rigidbody>();
  body->mass = 1200;
  body->angularDrag = 0.5f;
  // At the origin, under the box, which helps to keep the car from tipping over in turns.
  body->SetCenterOfMass({0, 0, 0});
  auto* walker = car->AddComponent<CarWalker>();
  // Goes on after the body and the walker, which its OnEnable looks up on the object.
  auto* driver = car->AddComponent<TrafficCarDriver>();
  driver->maxSteerAngle = walker->maxSteerAngle;

  const auto tyre = Plain({0.08f, 0.08f, 0.08f, 1}, 0.1f);
  // Front pair first: i < 2 sorts the colliders, and the models go in the same order, which the
  // driver's LateUpdate counts through.
  const Vec3 places[4] = {{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
  const char* names[4] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  for (int i = 0; i < 4; ++i) {
    GameObject* w = GameObject::Create(names[i]);
    w->transform().SetParent(&car->transform(), false);
    w->transform().SetLocalPosition(places[i]);
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->radius = 0.35f;
    (i < 2 ? driver->frontWheels : driver->rearWheels).push_back(wheel);
    GameObject* model = GameObject::Create(std::string(names[i]) + "Model");
    model->transform().SetParent(&car->transform(), false);
    // Half way down the suspension: 0.5 − 0.15 leaves the axle 0.35 m up, just the wheel's radius.
    model->transform().SetLocalPosition(places[i] - Vec3(0, 0.15f, 0));
    GameObject* tyreShape = Shape(model->transform(), "Tyre", PrimitiveType::Cylinder, {0, 0, 0}, {0.7f, 0.12f, 0.7f}, tyre);
    // Lays the upright cylinder along the axle. The turn is on a child, because the driver
    // overwrites the model's own rotation every frame.
    tyreShape->transform().SetLocalRotation(math::Euler(0, 0, 90));
    driver->wheelModels.push_back(model);
  }
  return car;
}

GameObject* TrafficFactory::CreatePedestrian(const Vec3& position, const Quat& rotation, const Color& clothes) {
  GameObject* person = GameObject::Create("Pedestrian");
  person->SetTag(kPedestrianTag);
  person->transform().SetPositionAndRotation(position, rotation);
  auto* capsule = person->AddComponent<CapsuleCollider>();
  // Centre 0.9 with height 1.8 puts the capsule's foot at the origin, where the mover sets the
  // walkway's height.
  capsule->center = {0, 0.9f, 0};
  capsule->radius = 0.3f;
  capsule->height = 1.8f;
  auto* body = person->AddComponent<Rigidbody>();
  // Kinematic, since the mover writes the transform itself and gravity or pushes must not compete
  // with it.
  body->isKinematic = true;
  body->mass = 70;
  person->AddComponent<PedestrianWalker>();
  person->AddComponent<PedestrianMover>();
  Shape(person->transform(), "Body", PrimitiveType::Capsule, {0, 0.85f, 0}, {0.5f, 0.65f, 0.4f}, Plain(clothes, 0.2f));
  Shape(person->transform(), "Head", PrimitiveType::Sphere, {0, 1.62f, 0}, {0.24f, 0.26f, 0.24f},
        Plain({0.85f, 0.65f, 0.5f, 1}, 0.2f));
  return person;
}

}  // namespace engine
