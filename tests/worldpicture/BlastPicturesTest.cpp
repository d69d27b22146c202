// What breaks and blows up in City_v2, through the real window: a tank shell bursting on the
// park's brick wall, and a row of street props broken into their pieces.
// Needs a display (run under scripts/with-display.sh); skipped without one.
// RENDER_TEST_PICTURES=<folder> keeps the pictures there.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/Templates.h"
#include "engine/core/Instantiate.h"
#include "tests/support/PictureTest.h"
#include "tests/world/CityRun.h"
#include "world/props/DestroyCityObjects.h"

namespace {

using engine::Vec3;

class BlastPicturesTest : public PictureTest<CityRun> {
 protected:
  BlastPicturesTest() : PictureTest("blast", 1280, 720) {}

  // The player's car `back` m short of `target` along `along`, at the height `y`.
  void LookAt(const Vec3& target, const Vec3& along, float back, float y) {
    const Vec3 dir = engine::math::Normalized(Vec3(along.x, 0, along.z));
    Place(*Car(), {target.x - dir.x * back, y, target.z - dir.z * back}, engine::math::ToEuler(engine::math::LookRotation(dir)).y);
    Run(0.5f);
  }
};

TEST_F(BlastPicturesTest, AShellBurstingOnAWallAndBrokenStreetProps) {
  ASSERT_TRUE(Enter());
  engine::GameObject* wall = engine::GameObject::Find("FragmentWall");
  ASSERT_NE(wall, nullptr);
  const Vec3 face = wall->transform().Position() + Vec3(0, 1, 0);
  LookAt(face, {0, 0, 1}, 16, 0.7f);
  engine::GameObject* shell = engine::Templates::Load("Tank/Shell");
  ASSERT_NE(shell, nullptr);
  const Vec3 from = face - Vec3(0, 0, 6);
  engine::Instantiate(*shell, from, engine::Quat(1, 0, 0, 0))
      ->GetComponent<engine::Rigidbody>()
      ->AddForce(Vec3(0, 0, 250), engine::ForceMode::VelocityChange);
  Run(0.1f);
  Picture("shell_explosion.png");

  // The props along the kerb nearest the car's start, broken together.
  std::vector<game::DestroyCityObjects*> props = engine::FindObjectsOfType<game::DestroyCityObjects>();
  ASSERT_FALSE(props.empty());
  const Vec3 start = props.front()->transform().Position();
  std::sort(props.begin(), props.end(), [&start](const auto* a, const auto* b) {
    return engine::math::Distance(a->transform().Position(), start) < engine::math::Distance(b->transform().Position(), start);
  });
  props.resize(std::min<size_t>(props.size(), 3));
  for (auto* prop : props) prop->DestroyWithBulletTank();
  const engine::Transform& first = props.front()->transform();
  LookAt(first.Position(), first.Forward() * -1.f + first.Right() * 0.6f, 9, 0.4f);
  Run(0.3f);
  Picture("broken_props.png");
}

}  // namespace
