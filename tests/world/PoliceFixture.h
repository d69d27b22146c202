/*
 * SetUp lays out the map, the navigation surface and the player, and runs one frame; a test then
 * calls Chase() or copies a template itself and steps time with the helpers of VehicleTest. The
 * templates are built in the runtime's template store, apart from the scene, so Live() does not
 * find them, only the copies made from them. Kills() and Hit() take the place of the city's
 * reports and weapons.
 */
#pragma once
// A flat, baked map with the on-foot player at the origin and a police chase whose patrol
// and car templates are built here: a policeman on a navigation agent with a gun, and a
// police car on four wheel colliders driven by CarAI.
#include <vector>

#include "character/combat/DamageReceiver.h"
#include "character/controller/PlayerAbillitys.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Image.h"
#include "tests/vehicle/VehicleTest.h"
#include "world/police/CarAI.h"
#include "world/police/Npc_Bullet.h"
#include "world/police/Npc_PoliceMan.h"
#include "world/police/PoliceCarAIV3.h"
#include "world/police/PoliceChaseV3.h"

class PoliceFixture : public VehicleTest {
 protected:
  // GoogleTest runs this before the test's body, so a fixture that wants buildings must fill
  // `blocks` in its constructor or before it calls this SetUp. The blocks are created ahead of the
  // surface, and the frame at the end lets the new components start.
  void SetUp() override {
    FlatMap(600);
    for (const Block& b : blocks) {
      auto* wall = engine::GameObject::Create("Block");
      wall->transform().SetPosition(b.centre);
      wall->AddComponent<engine::BoxCollider>()->size = b.size;
    }
    auto* surface = engine::GameObject::Create("Navigation")->AddComponent<engine::NavMeshSurface>();
    surface->settings.cellSize = 0.5f;
    surface->settings.tileSize = 64;
    player = engine::GameObject::Create("Player");
    player->SetTag("Player");
    health = player->AddComponent<game::PlayerAbillitys>();
    runtime().RunFrames(1);
  }

  struct Block {
    engine::Vec3 centre, size;
  };
  std::vector<Block> blocks;  // buildings, set before SetUp bakes the map

  // The chase with its five star images; templates given to it when `police` is set.
  game::PoliceChaseV3* Chase(bool police = true) {
    auto* chase = engine::GameObject::Create("PoliceChase")->AddComponent<game::PoliceChaseV3>();
    // Pointers to the chase's own references, so that Reset below fills Star1 to Star5 themselves
    // and not copies of them.
    engine::Ref<engine::Image>* stars[] = {&chase->Star1, &chase->Star2, &chase->Star3, &chase->Star4, &chase->Star5};
    for (auto* star : stars) star->Reset(engine::GameObject::Create("Star")->AddComponent<engine::Image>());
    // Without the templates a test can look at the counting of kills alone, with no police coming
    // into the scene.
    if (police) {
      chase->NPC_POLICE_PATROL = PatrolTemplate();
      chase->POLICE_AI_CAR = &CarTemplate().gameObject();
    }
    return chase;
  }
  static std::vector<engine::Image*> Stars(const game::PoliceChaseV3& chase) {
    return {chase.Star1.Get(), chase.Star2.Get(), chase.Star3.Get(), chase.Star4.Get(), chase.Star5.Get()};
  }
  static int Lit(const game::PoliceChaseV3& chase) {
    int lit = 0;
    // A star counts as lit when it is strong in red and weak in blue: yellow (1, 1, 0) passes,
    // white (1, 1, 1) fails on blue and black (0, 0, 0) fails on red.
    for (const engine::Image* star : Stars(chase)) lit += star->color.b < 0.5f && star->color.r > 0.5f ? 1 : 0;
    return lit;
  }

  // Kills as the city's people and cars report them when they die.
  static void Kills(game::PoliceChaseV3& chase, int n) {
    // No frame runs between the calls, so all n kills reach the chase at the same moment.
    for (int i = 0; i < n; ++i) chase.KillPeopoleCalled();
  }

  engine::GameObject* BulletTemplate() {
    engine::GameObject* bullet = runtime().TemplateStore().CreateObject("PoliceBullet");
    bullet->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    auto* body = bullet->AddComponent<engine::Rigidbody>();
    body->mass = 0.01f;
    // Without gravity a shot keeps to the line it was fired along.
    body->useGravity = false;
    bullet->AddComponent<game::Npc_Bullet>()->DecraseHealth = 5;
    return bullet;
  }

  // Every call builds a new policeman with a bullet template of his own, so a test can add a
  // component to one man's bullets without changing another's. Whoever copies the template
  // switches the copy on.
  engine::GameObject* PatrolTemplate(float hp = 100) {
    engine::Scene& store = runtime().TemplateStore();
    engine::GameObject* man = store.CreateObject("Policeman");
    auto* capsule = man->AddComponent<engine::CapsuleCollider>();
    // The centre is half the height of 1.8, which puts the feet at the object's origin.
    capsule->center = {0, 0.9f, 0};
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    auto* agent = man->AddComponent<engine::NavMeshAgent>();
    // From 40 m away he has 30 m to run before he stops; at a speed of 4 that takes about 7.5 s.
    agent->stoppingDistance = 10;
    agent->speed = 4;
    auto* cop = man->AddComponent<game::Npc_PoliceMan>();
    cop->Health = hp;
    cop->Agent = agent;
    // Patrols that appear 30 m from the player are well inside this; one left 160 m behind is
    // beyond it.
    cop->DistanceToGone = 150;
    cop->TimeBurestShoot = 1;
    cop->TimeToReload = 2;
    engine::GameObject* muzzle = store.CreateObject("ShootPos", man);
    // 0.6 ahead is outside the capsule's radius of 0.3, so a bullet starts clear of the man who
    // fires it.
    muzzle->transform().SetLocalPosition({0.2f, 1.4f, 0.6f});
    cop->ShootPos = muzzle;
    cop->Npc_Bullet = BulletTemplate();
    return man;
  }

  // Returns the police component; the object to copy is its gameObject(), the root that holds the
  // body, the CarAI and the wheels.
  game::PoliceCarAIV3& CarTemplate() {
    engine::Scene& store = runtime().TemplateStore();
    engine::GameObject* root = store.CreateObject("PoliceCar");
    auto* box = root->AddComponent<engine::BoxCollider>();
    // The box reaches from 0.25 to 0.85 in height, above the wheel mounts at 0, so the wheels and
    // not the body meet the ground.
    box->center = {0, 0.55f, 0};
    box->size = {1.8f, 0.6f, 4.2f};
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->mass = 1200;
    auto* ai = root->AddComponent<game::CarAI>();
    // Front left, front right, back left, back right: `places` and `wheels` are read with the same
    // index and must keep the same order.
    const engine::Vec3 places[4] = {{-0.8f, 0, 1.3f}, {0.8f, 0, 1.3f}, {-0.8f, 0, -1.3f}, {0.8f, 0, -1.3f}};
    engine::Ref<engine::WheelCollider>* wheels[4] = {&ai->frontLeft, &ai->frontRight, &ai->backLeft, &ai->backRight};
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* w = store.CreateObject("Wheel", root);
      w->transform().SetLocalPosition(places[i]);
      auto* collider = w->AddComponent<engine::WheelCollider>();
      collider->radius = 0.35f;
      collider->suspensionSpring = {40000.f, 1500.f, 0.5f};
      collider->suspensionDistance = 0.2f;
      collider->mass = 40;
      collider->forwardFriction = {0.3f, 1, 0.8f, 0.6f, 1.5f};
      collider->sidewaysFriction = {0.3f, 1, 0.5f, 0.8f, 1.5f};
      wheels[i]->Reset(collider);
    }
    engine::GameObject* front = store.CreateObject("Front", root);
    // 2.1 is half the body's length of 4.2, which puts this point at the nose.
    front->transform().SetLocalPosition({0, 0.5f, 2.1f});
    ai->carFront = front;
    auto* police = root->AddComponent<game::PoliceCarAIV3>();
    engine::GameObject* left = store.CreateObject("ExitLeft", root);
    // The body ends 0.9 from the middle, so an exit at 2 leaves 1.1 m, room for a policeman 0.3 in
    // radius.
    left->transform().SetLocalPosition({-2.f, 0.2f, 0});
    engine::GameObject* right = store.CreateObject("ExitRight", root);
    right->transform().SetLocalPosition({2.f, 0.2f, 0});
    police->PatrolExitPosLeft = left;
    police->PatrolExitPosRight = right;
    police->Npc_PoliceMan = PatrolTemplate();
    const char* effects[] = {"Smoke", "Flames"};
    // The first name fills ExlosSmoke and any other fills ExplosFlamor, so a third name here would
    // replace the flames. Both start switched off, as does the wreck below.
    for (const char* name : effects) {
      engine::GameObject* fx = store.CreateObject(name, root);
      fx->SetActive(false);
      (std::string(name) == "Smoke" ? police->ExlosSmoke : police->ExplosFlamor) = fx;
    }
    engine::GameObject* intact = store.CreateObject("Body", root);
    engine::GameObject* wreck = store.CreateObject("Wreck", root);
    wreck->SetActive(false);
    police->DefaultObj.emplace_back(intact);
    police->DestroyedObj.emplace_back(wreck);
    police->DefaultPosition.emplace_back(store.CreateObject("WreckRest", root));
    // The explosion has no parent, so it is a template by itself and is not copied along with each
    // car.
    police->ExplosionTemplate = store.CreateObject("Explosion");
    return *police;
  }

  template <class T>
  static std::vector<T*> Live() {
    return engine::FindObjectsOfType<T>();
  }
  // Delivers the same hit n times with no frame between, which lets a test strike someone again in
  // the very frame he dies.
  static void Hit(engine::GameObject& what, game::DamageHit::Kind kind = game::DamageHit::Kind::Bullet, int n = 1) {
    game::DamageHit hit;
    hit.kind = kind;
    for (int i = 0; i < n; ++i) game::DeliverHit(what, hit);
  }

  // Both are null until SetUp has run; the objects belong to the scene, not to the fixture.
  engine::GameObject* player = nullptr;
  game::PlayerAbillitys* health = nullptr;
};
