/*
 * Builds a test car whose look can be read back object by object. MakeLookTemplate takes the car
 * from vehicle_test, adds the look component to its root and hangs the parts below that root,
 * filling the component's references as it goes. Quad and Variants create the objects, Pictures
 * the textures, and LookCounts sets how many there are. Materials and textures are created anew
 * for each use, so a test can tell two of them apart by pointer alone.
 */
#pragma once
// A car template with a small look rig for Customizeation_V3: every part parent with a
// few variants, stock and custom wheels, plates with glyph quads, projectors and picture
// tables of plain textures, so tests can read which variant shows and what each material
// holds.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/Texture.h"
#include "garage/customization/Customizeation_V3.h"
#include "tests/vehicle/TestCarTemplate.h"

namespace garage_test {

// The defaults give a complete small rig, so a test needs to change only the counts it is about.
struct LookCounts {
  int rims = 4, spoilers = 4, egzozs = 3, bokselBands = 3, hoods = 3, roofs = 3, covers = 3, mirrors = 3;
  int policeBars = 6, cargoBars = 3;
  int rearRims = -1;  // rims on the rear tyres; −1: as many as the front
  int textures = 4;   // entries of every picture table
};

// Sets a renderer and a material but no mesh. The material is new on each call, so a change to one
// surface does not show on another.
inline engine::MeshRenderer* Quad(engine::Scene& store, const std::string& name, engine::GameObject* parent) {
  engine::GameObject* object = store.CreateObject(name, parent);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<engine::Material>("Standard"));
  return renderer;
}

// Children are named after the holder with an index from zero: "Hoods" with a count of 3 gives
// Hoods0, Hoods1 and Hoods2. A count of zero gives an empty holder. No variant is switched off
// here.
inline engine::GameObject* Variants(engine::Scene& store, const std::string& name, engine::GameObject* parent,
                                    int count) {
  engine::GameObject* holder = store.CreateObject(name, parent);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* variant = store.CreateObject(name + std::to_string(i), holder);
    // The renderer sits one level below the variant, so switching the variant object hides or
    // shows its mesh with it.
    Quad(store, "Mesh", variant);
  }
  return holder;
}

// The textures are separate objects of one pixel that are given no content here, so they differ by
// identity and not by what they show.
inline std::vector<engine::AssetRef<engine::Texture>> Pictures(int count) {
  std::vector<engine::AssetRef<engine::Texture>> out;
  for (int i = 0; i < count; ++i) out.emplace_back(std::make_shared<engine::Texture>(1, 1));
  return out;
}

// The test car template named `name` with the rig; returns its look component.
inline game::Customizeation_V3* MakeLookTemplate(engine::Scene& store, const std::string& name,
                                                 const LookCounts& n = {}) {
  using engine::GameObject;
  game::Dravik_CarControllerV3* car = vehicle_test::MakeCarTemplate(store);
  GameObject* root = &car->gameObject();
  root->SetName(name);
  auto* look = root->AddComponent<game::Customizeation_V3>();
  look->DriverModel = store.CreateObject("Driver", root);

  auto projector = [&](const std::string& label) {
    auto* p = store.CreateObject(label, root)->AddComponent<engine::Projector>();
    p->material = std::make_shared<engine::Material>("Projector/Light");
    return p;
  };
  look->HeadLight1 = projector("HeadLight1");
  look->HeadLight2 = projector("HeadLight2");
  look->NeonLight = projector("Neon");

  // Both arrays hold the addresses of the component's fields in the same order: front left, front
  // right, rear left, rear right. The loop relies on it when it takes indexes 2 and 3 as the rear.
  engine::Ref<GameObject>* stock[4] = {&look->Default_FL, &look->Default_FR, &look->Default_RL, &look->Default_RR};
  engine::Ref<GameObject>* tyres[4] = {&look->FL_Tire, &look->FR_Tire, &look->RL_Tire, &look->RR_Tire};
  for (int w = 0; w < 4; ++w) {
    GameObject* wheel = store.CreateObject("Stock" + std::to_string(w), root);
    Quad(store, "Tyre", wheel);
    Quad(store, "Rim", wheel);
    *stock[w] = wheel;
    GameObject* tyre = store.CreateObject("Tire" + std::to_string(w), root);
    // With rims = 4 and rearRims = 2 the tyres get 4, 4, 2 and 2 rims. With rearRims = 0 the rear
    // holders are there but empty.
    Variants(store, "Rings", tyre, w >= 2 && n.rearRims >= 0 ? n.rearRims : n.rims);
    *tyres[w] = tyre;
  }
  for (auto* list : {&look->BodyRendrers, &look->WindowRendrers, &look->DashboardRendrers}) {
    list->emplace_back(Quad(store, "Surface", root));
  }
  look->Default_Exhust = store.CreateObject("StockExhaust", root);
  look->Egzozs = Variants(store, "Egzozs", root, n.egzozs);
  look->BokselBands = Variants(store, "BokselBands", root, n.bokselBands);
  look->Hoods = Variants(store, "Hoods", root, n.hoods);
  look->Roofs = Variants(store, "Roofs", root, n.roofs);
  look->Spoilers = Variants(store, "Spoilers", root, n.spoilers);
  look->Covers = Variants(store, "Covers", root, n.covers);
  look->AvizAyneh = Variants(store, "AvizAyneh", root, n.mirrors);
  look->PolicyLightParent = Variants(store, "PoliceBars", root, n.policeBars);
  look->CargoBars = Variants(store, "CargoBars", root, n.cargoBars);
  GameObject* emoji = store.CreateObject("Emoji", root);
  Quad(store, "Picture", emoji);
  look->Emoji = emoji;
  look->BehindWindowSprite = Quad(store, "Sticker", root);
  look->Doodza = store.CreateObject("Doodza", root)->AddComponent<engine::ParticleSystem>();
  look->Doodza->SetSharedMaterial(std::make_shared<engine::Material>("Particles/Standard"));
  for (auto* plate : {&look->PelakFront, &look->PelakRear}) {
    engine::MeshRenderer* frame = Quad(store, "Plate", root);
    // The glyphs are children of the plate's own object, created in slot order from Glyph0 on.
    for (int g = 0; g < game::Customizeation_V3::kGlyphs; ++g) Quad(store, "Glyph" + std::to_string(g), &frame->gameObject());
    *plate = &frame->gameObject();
  }
  // Pictures runs once per table, so the same index in two tables is two different textures.
  for (auto* table : {&look->PelakNumbers, &look->PelakAlphabets, &look->PelakTextures, &look->CarDecals,
                      &look->EmojiTextures, &look->BehindWindowSprites, &look->BodyCubeMap}) {
    *table = Pictures(n.textures);
  }
  look->KapotSmoke = store.CreateObject("KapotSmoke", root);
  look->KapotFire = store.CreateObject("KapotFire", root);
  return look;
}

}  // namespace garage_test
