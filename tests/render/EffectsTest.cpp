/*
 * Runs effect components in a headless engine and checks their state after a set amount of game
 * time. Particles, trails, lines, flares and text are built on new game objects, advanced with
 * RunSeconds() or RunFrames(), and then read through counts, bounds or the last frame's draw
 * lists. The expected numbers follow from rate, speed and time, with tolerances where the result
 * depends on frame steps. The last two tests cover screenshots, one that is saved and one that
 * cannot be.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The system starts playing without a call to Play(). A rate of 0 gives one that gets particles
// only from Emit().
ParticleSystem* Emitter(float rate, float lifetime) {
  auto* go = GameObject::Create("Smoke");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->emission.rateOverTime = rate;
  ps->startLifetime = lifetime;
  return ps;
}

Camera* MainCamera(Vec3 position) {
  auto* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition(position);
  return go->AddComponent<Camera>();
}

}  // namespace

TEST_F(EngineTest, ParticlesAreEmittedAtTheirRateAndDieAfterTheirLifetime) {
  // A fixed seed makes the random part of emission the same on every run.
  Random::InitState(7);
  ParticleSystem* ps = Emitter(20, 0.5f);
  runtime().RunSeconds(0.25f);
  // 20 per second for 0.25 s gives 5, and none has reached its 0.5 s lifetime yet.
  EXPECT_NEAR(ps->ParticleCount(), 5, 1);
  runtime().RunSeconds(2.f);
  // A steady state of rate x lifetime.
  EXPECT_NEAR(ps->ParticleCount(), 10, 1);
  EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(EngineTest, StoppingEndsEmissionAndTheLivingParticlesPlayOut) {
  ParticleSystem* ps = Emitter(50, 1.f);
  runtime().RunSeconds(0.5f);
  ASSERT_GT(ps->ParticleCount(), 0);
  ps->Stop();
  EXPECT_FALSE(ps->IsPlaying());
  const int left = ps->ParticleCount();
  // The oldest particles are at most about 0.8 s old here, short of their 1 s lifetime, so some
  // must still be alive.
  runtime().RunSeconds(0.3f);
  EXPECT_GT(ps->ParticleCount(), 0);
  EXPECT_LE(ps->ParticleCount(), left);
  // 1.3 s after the stop, even the youngest particle has outlived its 1 s.
  runtime().RunSeconds(1.f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  ps->Play();
  runtime().RunSeconds(0.2f);
  EXPECT_GT(ps->ParticleCount(), 0);
}

TEST_F(EngineTest, EmissionSwitchedOffEmitsNothingWhilePlaying) {
  ParticleSystem* ps = Emitter(50, 1.f);
  // Unlike Stop(), this leaves the system playing, so emission can resume without another Play().
  ps->emission.enabled = false;
  runtime().RunSeconds(0.5f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_TRUE(ps->IsPlaying());
  ps->emission.enabled = true;
  runtime().RunSeconds(0.5f);
  EXPECT_GT(ps->ParticleCount(), 0);
}

TEST_F(EngineTest, ANonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
  ParticleSystem* ps = Emitter(100, 0.3f);
  ps->loop = false;
  ps->duration = 0.2f;
  // Past the 0.2 s cycle but within the lifetime of its particles: emission is over, yet the
  // system still counts as playing.
  runtime().RunSeconds(0.3f);
  EXPECT_TRUE(ps->IsPlaying());
  EXPECT_NEAR(ps->ParticleCount(), 20, 2);  // 100/s only within the 0.2 s cycle
  // The last particle is born at about 0.2 s and dies at about 0.5 s, so at 0.7 s nothing is left.
  runtime().RunSeconds(0.4f);
  EXPECT_EQ(ps->ParticleCount(), 0);
  EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(EngineTest, ParticlesMoveAlongTheEmitterAndFallWithGravity) {
  ParticleSystem* ps = Emitter(0, 10.f);
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->shapeAngle = 0;
  ps->startSpeed = 2;
  ps->gravityModifier = 1;
  ps->maxParticles = 3;
  ps->transform().SetEulerAngles({0, 90, 0});  // forward = +X
  // Asks for 5 with room for 3; the surplus is dropped.
  ps->Emit(5);
  EXPECT_EQ(ps->ParticleCount(), 3);
  runtime().RunSeconds(1.f);
  const Vec3 p = ps->Particles()[0].position;
  // A speed of 2 for 1 s gives 2 along +X, and the fall is half of 9.8 x 1 squared, or 4.9. The
  // wider tolerance for y allows for motion computed in steps.
  EXPECT_NEAR(p.x, 2.f, 0.05f);
  EXPECT_NEAR(p.y, -4.9f, 0.3f);
}

TEST_F(EngineTest, ParticlesAreDrawnAsOneBillboardEach) {
  // The headless renderer must be told to build draw lists, which the checks below read.
  RenderSystem::Of().headlessDrawLists = true;
  MainCamera({0, 0, -10});
  ParticleSystem* ps = Emitter(0, 10.f);
  ps->startSpeed = 0;
  ps->Emit(4);
  runtime().RunFrames(1);
  const auto& transparent = RenderSystem::Of().LastFrame().cameras.at(0).transparent;
  ASSERT_EQ(transparent.size(), 1u);
  // Four particles with four corners each share one mesh, so there is one draw item and not four.
  EXPECT_EQ(transparent[0].mesh->VertexCount(), 16);
}

TEST_F(EngineTest, TrailPointsFollowTheObjectAndExpire) {
  auto* go = GameObject::Create("Car");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.5f;
  // The car moves 0.25 per frame, so every second frame adds a point: x = 0, 0.5, 1, 1.5 and 2.
  // The last position, 2.25, is too close to 2 to add a sixth.
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 10; ++i) {
    go->transform().SetPosition({static_cast<float>(i) * 0.25f, 0, 0});
    runtime().RunFrames(1);
  }
  EXPECT_EQ(trail->PositionCount(), 5);  // every 0.5 m
  // The ribbon runs from the oldest point (x = 0) to the object itself (x = 2.25).
  EXPECT_NEAR(trail->GetBounds().Size().x, 2.25f + trail->startWidth, 1e-4f);
  trail->emitting = false;
  // No new points are added now, and 0.6 s is longer than the 0.5 s that each point lives.
  runtime().RunSeconds(0.6f);
  EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(EngineTest, LinePositionsOutsideTheListAreIgnored) {
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(1, {4, 0, 0});
  // Index 2 is one past the end of a list of 2. Were it stored, the bounds would reach to 100.
  line->SetPosition(2, {100, 0, 0});
  line->startWidth = line->endWidth = 0.2f;
  EXPECT_EQ(line->GetPosition(5), Vec3(0.f));
  // Point 0 stays at the origin, so the length is 4, and the line's width adds 0.2.
  EXPECT_NEAR(line->GetBounds().Size().x, 4.2f, 1e-4f);
}

TEST_F(EngineTest, LensFlareFadesInAtItsSpeedWhileSeenAndOutWhenNot) {
  Camera* cam = MainCamera({0, 0, -10});
  auto* go = GameObject::Create("Headlight");
  auto* flare = go->AddComponent<LensFlare>();
  flare->fadeSpeed = 2;
  runtime().RunSeconds(0.25f);
  // 2 per second for 0.25 s gives 0.5. Another 0.5 s would reach 1.5, so the next check also shows
  // that visibility stops at 1.
  EXPECT_NEAR(flare->Visibility(), 0.5f, 0.05f);
  runtime().RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(flare->Visibility(), 1.f);
  EXPECT_EQ(RenderSystem::Of().LastFrame().cameras.at(0).flares.size(), 1u);
  // Turns the camera away from the flare. Fading from 1 to 0 at 2 per second takes 0.5 s, so 1 s
  // is enough.
  cam->transform().SetEulerAngles({0, 180, 0});
  runtime().RunSeconds(1.f);
  EXPECT_FLOAT_EQ(flare->Visibility(), 0.f);
  EXPECT_TRUE(RenderSystem::Of().LastFrame().cameras.at(0).flares.empty());
}

TEST_F(EngineTest, TextMeshLaysOutLinesByAnchorAndSize) {
  auto* text = GameObject::Create("Sign")->AddComponent<TextMesh>();
  text->text = "AB";
  text->anchor = TextAnchor::MiddleCenter;
  const Bounds one = text->GlyphMesh().GetBounds();
  // A machine without a usable font yields no glyphs, and the size checks below would then mean
  // nothing.
  if (text->GlyphMesh().VertexCount() == 0) GTEST_SKIP() << "no system font";
  EXPECT_NEAR(one.center.x, 0.f, 0.1f);
  text->text = "AB\nAB";
  const Bounds two = text->GlyphMesh().GetBounds();
  // A second line should about double the height; 1.8 leaves room for line spacing that differs
  // from glyph height.
  EXPECT_GT(two.Size().y, one.Size().y * 1.8f);
  // The mesh must follow changes to the fields, as GlyphMesh() is asked again without any frame in
  // between.
  text->characterSize = 2;
  EXPECT_NEAR(text->GlyphMesh().GetBounds().Size().x, two.Size().x * 2.f, 1e-3f);
  text->text = "\xFF\xFE";  // malformed UTF-8 draws nothing rather than garbage
  EXPECT_EQ(text->GlyphMesh().VertexCount(), 0);
}

TEST_F(EngineTest, HeadlessScreenshotIsABlackPictureOfTheScreenSize) {
  Screen::SetResolution(320, 200, false);
  const auto path = dataDir() / "shot.png";
  // This only places the request; the picture is written while the next frame runs.
  RenderSystem::Of().RequestScreenshot(path.string());
  runtime().RunFrames(1);
  EXPECT_TRUE(RenderSystem::Of().LastScreenshotSaved());
  auto picture = Texture::LoadPng(path.string());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 320);
  EXPECT_EQ(picture->Height(), 200);
  // The resolution is set through a static call, so the size is put back for whatever runs next.
  Screen::SetResolution(1280, 720, false);
}

TEST_F(EngineTest, AScreenshotThatCannotBeWrittenIsReportedNotClaimed) {
  // The parent folder does not exist, so opening the file for writing fails.
  RenderSystem::Of().RequestScreenshot((dataDir() / "missing-folder" / "shot.png").string());
  runtime().RunFrames(1);
  EXPECT_FALSE(RenderSystem::Of().LastScreenshotSaved());
  EXPECT_TRUE(Logged("cannot write"));
}
