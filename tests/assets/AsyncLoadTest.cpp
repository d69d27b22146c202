/*
 * Loads scenes over several frames and checks what is live at each stage. The tests write JSON
 * scene files, load a small one at once so that something is live, start another with
 * LoadSceneAsync and drive the runtime with RunFrames. The returned operation is the state both
 * sides share: the test sets allowSceneActivation, and the loader reports progress, isDone, failed
 * and error. Until activation, and after a failure, the first scene must stay active with its
 * objects in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/DataScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "tests/assets/AssetsTest.h"

using assets_test::Probe;

namespace {

// `count` objects, each pointing at the next, so that field values fill several slices too.
std::string Chain(int count) {
  std::string text = R"({ "objects": [)";
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ",";
    // The modulo closes the chain into a ring: with a count of 3, N2 points back to N0. No
    // reference dangles, and the last object is the only one that targets N0.
    const std::string next = "N" + std::to_string((i + 1) % count);
    text += R"({ "name": "N)" + std::to_string(i) + R"(", "components": [ { "type": "Probe", "fields": { "target": ")" +
            next + R"(" } } ] })";
  }
  return text + "] }";
}

}  // namespace

TEST_F(AssetsTest, AsyncLoadRisesToNinetyPercentWaitsForActivationThenGoesLive) {
  const int objects = static_cast<int>(engine::DataScenes::kSlice) * 3;
  Write("scenes/Big.json", Chain(objects));
  Write("scenes/Start.json", R"({ "objects": [ { "name": "Keeper" } ] })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Start"));

  auto op = runtime().Scenes().LoadSceneAsync("Big");
  ASSERT_NE(op, nullptr);
  // Set before the first frame runs; otherwise the scene could go live inside the loop below.
  op->allowSceneActivation = false;
  std::vector<float> seen;
  // Slices are timed, so a slow build takes more frames.
  for (int frame = 0; frame < 400 && (seen.empty() || seen.back() < 0.9f); ++frame) {
    runtime().RunFrames(1);
    seen.push_back(op->progress);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Start") << "nothing goes live before activation";
  }
  ASSERT_GE(seen.size(), 6u) << "the build is spread over frames";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_LT(seen.front(), 0.2f);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);

  // More frames after the build has finished: a held operation must stay at 0.9 and keep the old
  // scene, however long it waits.
  runtime().RunFrames(5);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_NE(Named("Keeper"), nullptr);

  op->allowSceneActivation = true;
  runtime().RunFrames(1);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Big");
  EXPECT_EQ(Named("Keeper"), nullptr);
  ASSERT_EQ(runtime().ActiveScene().Objects().size(), static_cast<size_t>(objects));
  auto* last = Named("N" + std::to_string(objects - 1))->GetComponent<Probe>();
  EXPECT_EQ(last->target.Get(), Named("N0"));
  EXPECT_EQ(last->awakeCalls, 1);
}

TEST_F(AssetsTest, AsyncLoadKeepsObjectsMarkedToSurvive) {
  Write("scenes/A.json", R"({ "objects": [ { "name": "Loader" }, { "name": "Local" } ] })");
  Write("scenes/B.json", R"({ "objects": [ { "name": "Fresh" } ] })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("A"));
  runtime().DontDestroyOnLoad(*Named("Loader"));
  auto op = runtime().Scenes().LoadSceneAsync("B");
  runtime().RunFrames(5);
  ASSERT_TRUE(op->isDone);
  EXPECT_FALSE(op->failed);
  EXPECT_NE(engine::GameObject::Find("Loader"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Local"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Fresh"), nullptr);
}

TEST_F(AssetsTest, AsyncLoadFailingLateLeavesTheSceneAsItWas) {
  const int objects = static_cast<int>(engine::DataScenes::kSlice) * 2;
  std::string text = Chain(objects);
  // Only the last object of the ring targets N0, so searching from the end damages that one alone.
  // The 14 characters replaced are the key, colon, space and quoted N0. N0 exists but has no child
  // Gone, so the path fails at its second step.
  text.replace(text.rfind(R"("target": "N0")"), 14, R"("target": "N0/Gone")");
  Write("scenes/Late.json", text);
  Write("scenes/Start.json", R"({ "objects": [ { "name": "Keeper" } ] })");
  ASSERT_TRUE(runtime().Scenes().LoadScene("Start"));
  auto op = runtime().Scenes().LoadSceneAsync("Late");
  int frames = 0;
  while (!op->isDone && frames < 400) {
    runtime().RunFrames(1);
    ++frames;
  }
  EXPECT_GT(frames, 3) << "the fault is found only after several slices";
  EXPECT_TRUE(op->failed);
  EXPECT_NE(op->error.find("objects[" + std::to_string(objects - 1) + "].components[0](Probe).fields.target: no object at \"N0/Gone\""),
            std::string::npos)
      << op->error;
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Start");
  EXPECT_NE(Named("Keeper"), nullptr);
  EXPECT_FALSE(runtime().Scenes().IsLoading());
}
