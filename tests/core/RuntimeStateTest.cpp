// What one run leaves behind must not reach the next: every per-run value lives in the
// runtime, so runs one after another in a process start alike.
#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "tests/core/Recorder.h"

namespace {

using engine::GameObject;
using test::Journal;
using test::Recorder;

class ThrowsWhenCopied : public engine::Component {
  ENGINE_COMPONENT(ThrowsWhenCopied)

 public:
  void Fields(engine::FieldVisitor&) override { throw std::runtime_error("cannot be copied"); }
};

struct RunResult {
  std::vector<int> draws;
  std::vector<std::string> journal;
  size_t taggedObjects = 0;
};

// One short run that leaves as much behind as a run can: a reseeded random source, a
// copy that failed half-way, tagged and persistent objects.
RunResult OneRun() {
  engine::Runtime runtime;
  Journal().clear();
  RunResult result;
  for (int i = 0; i < 4; ++i) result.draws.push_back(engine::Random::Range(0, 1000));
  result.taggedObjects = GameObject::FindGameObjectsWithTag("Player").size();

  GameObject* player = GameObject::Create("Player");
  player->SetTag("Player");
  engine::DontDestroyOnLoad(*player);
  GameObject* templ = runtime.TemplateStore().CreateObject("Broken");
  templ->AddComponent<ThrowsWhenCopied>();
  EXPECT_THROW(engine::Instantiate(*templ, engine::Vec3(0), engine::math::Identity()), std::runtime_error);
  GameObject* late = GameObject::Create("Late");
  late->SetActive(false);
  late->AddComponent<Recorder>()->label = "Late";
  late->SetActive(true);
  runtime.RunFrames(2);
  engine::Random::InitState(99);
  result.journal = Journal();
  return result;
}

TEST(RuntimeState, RunsOneAfterAnotherStartAlike) {
  const RunResult first = OneRun();
  const RunResult second = OneRun();
  EXPECT_EQ(second.draws, first.draws) << "each run draws from the same seed";
  EXPECT_EQ(second.taggedObjects, 0u);
  EXPECT_EQ(first.taggedObjects, 0u);
  EXPECT_THAT(second.journal, ::testing::IsSupersetOf({"Late.Awake", "Late.OnEnable", "Late.Start", "Late.Update"}))
      << "objects of a later run wake although a copy failed in the run before";
  EXPECT_EQ(second.journal, first.journal);
}

}  // namespace
