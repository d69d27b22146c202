// The vehicle package's small pieces: what a model draws as one box, the settings
// drop-downs put at the choice in force, and the template tool that fits a car with wheel
// colliders from its wheel models, which then carry it.
#include <gtest/gtest.h>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Dropdown.h"
#include "tests/vehicle/VehicleTest.h"
#include "vehicle/car/Dravik_GetBounds.h"
#include "vehicle/settings/Dravik_Useless.h"

namespace {

using engine::Vec3;
using game::Dravik_GetBounds;

class PackagePiecesTest : public VehicleTest {
 protected:
  // A cube mesh `size` big at `at`, under `parent`, in `scene` (none: the active scene).
  static engine::GameObject* Box(const std::string& name, const Vec3& at, const Vec3& size,
                                 engine::GameObject* parent = nullptr, engine::Scene* scene = nullptr) {
    // A given scene parents the object as it creates it. GameObject::Create takes no parent, so
    // the next line attaches the box, keeping its local placement relative to the parent.
    engine::GameObject* box = scene != nullptr ? scene->CreateObject(name, parent) : engine::GameObject::Create(name);
    if (parent != nullptr && scene == nullptr) box->transform().SetParent(&parent->transform(), false);
    box->transform().SetLocalPosition(at);
    // The mesh is a unit cube, so the local scale is also the size in metres when the parent is
    // unscaled.
    box->transform().SetLocalScale(size);
    box->AddComponent<engine::MeshFilter>()->sharedMesh.Reset(engine::PrimitiveMesh::Get(engine::PrimitiveType::Box));
    box->AddComponent<engine::MeshRenderer>();
    return box;
  }
};

TEST_F(PackagePiecesTest, BoundsJoinWhatTheModelDrawsAndLeaveOutParticles) {
  engine::GameObject* model = engine::GameObject::Create("Model");
  model->transform().SetPosition({10, 0, 0});
  Box("Front", {0, 0, 2}, {1, 1, 1}, model);
  Box("Back", {0, 1, -2}, {2, 1, 1}, model);
  engine::GameObject* smoke = engine::GameObject::Create("Smoke");
  smoke->transform().SetParent(&model->transform(), false);
  // Were the particles counted, an object 30 m up would pull the centre far above 0.5.
  smoke->transform().SetLocalPosition({0, 30, 0});
  smoke->AddComponent<engine::ParticleSystem>();
  Frames(1);
  // x from 9 to 11, y from -0.5 to 1.5, z from -2.5 to 2.5.
  const Vec3 centre = Dravik_GetBounds::GetBoundsCenter(model->transform());
  EXPECT_NEAR(centre.x, 10.f, 1e-4f);
  EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
  EXPECT_NEAR(centre.z, 0.f, 1e-4f);
  // The joined box measures 2 by 2 by 5, so its half sizes are 1, 1 and 2.5, and the largest is
  // returned.
  EXPECT_NEAR(Dravik_GetBounds::MaxBoundsExtent(model->transform()), 2.5f, 1e-4f);

  // With nothing to measure the centre is the world origin, not the object's own position.
  EXPECT_EQ(Dravik_GetBounds::GetBoundsCenter(smoke->transform()), Vec3(0.f));
  EXPECT_FLOAT_EQ(Dravik_GetBounds::MaxBoundsExtent(smoke->transform()), 0.f);
}

TEST_F(PackagePiecesTest, SettingsDropDownsOpenAtTheChoiceInForce) {
  // The three settings are expected at the different entries 2, 3 and 4, so a drop-down that read
  // the wrong one would show it.
  settings().mobileController = game::Dravik_Settings::MobileController::SteeringWheel;
  settings().behaviorType = game::Dravik_Settings::BehaviorType::Drift;
  engine::QualitySettings::SetQualityLevel(4);
  struct Case {
    game::Dravik_Useless::Useless which;
    int shown;
  };
  for (const Case& c : {Case{game::Dravik_Useless::Useless::Controller, 2}, Case{game::Dravik_Useless::Useless::Behavior, 3},
                        Case{game::Dravik_Useless::Useless::Graphics, 4}}) {
    engine::GameObject* object = engine::GameObject::Create("Choice");
    // The object stays inactive until the options and the choice are in place, so that the
    // component starts with both.
    object->SetActive(false);
    auto* dropdown = object->AddComponent<engine::Dropdown>();
    // Six entries keep the highest index used, 4, within the list.
    dropdown->options = {"a", "b", "c", "d", "e", "f"};
    object->AddComponent<game::Dravik_Useless>()->useless = c.which;
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(dropdown->value(), c.shown) << static_cast<int>(c.which);
  }
  // A controller value outside the four the drop-down lists shows the first.
  settings().mobileController = static_cast<game::Dravik_Settings::MobileController>(7);
  engine::GameObject* object = engine::GameObject::Create("Controller");
  object->SetActive(false);
  auto* dropdown = object->AddComponent<engine::Dropdown>();
  dropdown->options = {"a", "b", "c", "d"};
  // Starting at 3 shows that the 0 expected below was written and is not just the initial value.
  dropdown->SetValueWithoutNotify(3);
  object->AddComponent<game::Dravik_Useless>();
  object->SetActive(true);
  // No frame has run: the value is already set when the object becomes active.
  EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(PackagePiecesTest, WheelColliderToolFitsACarThatThenStandsAndDrives) {
  FlatMap();
  engine::Scene& store = runtime().TemplateStore();
  engine::GameObject* root = store.CreateObject("Built");
  root->transform().SetRotation(engine::math::Euler({0, 40, 0}));  // the tool works upright
  auto* box = root->AddComponent<engine::BoxCollider>();
  box->center = {0, 0.55f, 0};
  box->size = {1.8f, 0.6f, 4.2f};
  root->AddComponent<engine::Rigidbody>()->mass = 1200;
  auto* car = root->AddComponent<game::Dravik_CarControllerV3>();
  car->COM = store.CreateObject("COM", root);
  car->COM->transform().SetLocalPosition({0, -0.1f, 0});

  // Without wheel models the tool says so and builds nothing.
  car->CreateWheelColliders();
  EXPECT_TRUE(Logged("You haven't choose your Wheel Models"));
  EXPECT_EQ(root->transform().Find("Wheel Colliders"), nullptr);

  // Places, model references and names share the order front left, front right, rear left, rear
  // right. The tool's colliders are expected in that order too.
  const Vec3 places[4] = {{-0.8f, -0.1f, 1.3f}, {0.8f, -0.1f, 1.3f}, {-0.8f, -0.1f, -1.3f}, {0.8f, -0.1f, -1.3f}};
  // Pointers to the car's own fields, so that the loop can fill them in.
  engine::Ref<engine::GameObject>* models[4] = {&car->FrontLeftWheelTransform, &car->FrontRightWheelTransform,
                                                &car->RearLeftWheelTransform, &car->RearRightWheelTransform};
  const char* names[4] = {"FL", "FR", "RL", "RR"};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* model = store.CreateObject(names[i], root);
    model->transform().SetLocalPosition(places[i]);
    // The radius comes from the depth: 0.7 / 2 = 0.35. Going by height, the cap below would make
    // it 0.9 / 2 = 0.45.
    Box("Tyre", {}, {0.25f, 0.7f, 0.7f}, model, &store);  // 0.35 m radius
    Box("Cap", {0.1f, 0, 0}, {0.05f, 0.9f, 0.3f}, model, &store);  // taller, but not the deepest
    *models[i] = model;
  }
  car->CreateWheelColliders();
  // The tool turns the car upright to measure it and must put the 40 degree heading back.
  EXPECT_LT(engine::math::Angle(root->transform().Rotation(), engine::math::Euler({0, 40, 0})), 0.01f);
  const engine::Transform* holder = root->transform().Find("Wheel Colliders");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->Children().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const engine::Transform* wheel = holder->Children()[static_cast<size_t>(i)];
    EXPECT_EQ(wheel->gameObject().Name(), names[i]);
    const auto* collider = wheel->gameObject().GetComponent<engine::WheelCollider>();
    ASSERT_NE(collider, nullptr);
    // The tolerance is fine enough to notice measuring at the wrong heading. Turned by 40 degrees,
    // a world-aligned box round the tyre is 0.7 * cos 40 + 0.25 * sin 40 = 0.697 deep, giving a
    // radius of 0.348.
    EXPECT_NEAR(collider->radius, 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(collider->suspensionSpring.spring, 40000.f);
    EXPECT_FLOAT_EQ(collider->suspensionDistance, 0.2f);
    EXPECT_FLOAT_EQ(collider->sidewaysFriction.asymptoteValue, 0.8f);
    // World positions are compared, so this also holds only if the colliders turned back together
    // with the car.
    EXPECT_LT(engine::math::Distance(wheel->Position(), (*models[i])->transform().Position()), 1e-4f);
  }
  // The car's own collider references must be filled as well, in the same order; the first and the
  // last stand for the four.
  EXPECT_EQ(&car->FrontLeftWheelCollider->gameObject(), &holder->Children()[0]->gameObject());
  EXPECT_EQ(&car->RearRightWheelCollider->gameObject(), &holder->Children()[3]->gameObject());

  // The car just fitted serves as the template, so the spawned one depends on the colliders the
  // tool made.
  auto* live = game::Dravik::SpawnDravik(*car, {0, 0.6f, 0}, {1, 0, 0, 0}, true, true, true);
  Seconds(1);
  EXPECT_NEAR(live->transform().Up().y, 1.f, 0.01f);
  const float rest = live->transform().Position().y;
  // The body box reaches down to 0.55 - 0.3 = 0.25 above the root. A car lying on its body would
  // have its root at about -0.25, well below this limit.
  EXPECT_GT(rest, 0.2f);  // held up on its wheels, not on its body
  Key(engine::KeyCode::W, true);
  Seconds(3);
  EXPECT_GT(live->speed, 20.f);
}

}  // namespace
