/*
 * Checks the engine's object lifecycle: the order of component callbacks, and how activation,
 * destruction, copying, lookup and scene loading affect it. Recorder components write their
 * callbacks as lines into one shared Journal, and the tests compare those lines after ticking the
 * runtime by chosen frame times. The journal outlives a single test, so the fixture empties it
 * first, and tests interested only in later callbacks clear it again after their setup. Frame
 * times matter throughout, because they decide whether a fixed step falls into a frame.
 */
#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Find.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

using engine::GameObject;
using test::Journal;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

class Counter : public engine::Component {
  ENGINE_COMPONENT(Counter)

 public:
  int steps = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++steps;
    // Inside a fixed step DeltaTime must give the step length: a frame of 0.1 s still shows 0.02
    // here.
    seenDelta = engine::Time::DeltaTime();
  }
};

// Kinds to look components up by: a base class, an interface, and types that are either.
class Greeter {
 public:
  virtual ~Greeter() = default;
};
class Shape : public engine::Component {};
class Round final : public Shape {
  ENGINE_COMPONENT(Round)
};
// Greeter is a second base that is not a component, so a lookup by it has to return a pointer to
// that part of the object, whose address may differ from that of the Square.
class Square : public Shape, public Greeter {
  ENGINE_COMPONENT(Square)
};
class Plain : public engine::Component {
  ENGINE_COMPONENT(Plain)
};

// Takes another object down with it, as a component that made helper objects of its own does.
class Companion : public engine::Component {
  ENGINE_COMPONENT(Companion)

 public:
  engine::Ref<GameObject> other;
  void OnDestroy() override {
    // The handle reads null once the other object has been destroyed, so one that went down
    // earlier is not destroyed again.
    if (GameObject* o = other.Get()) engine::Destroy(o);
  }
};

class Listener : public engine::Component {
  ENGINE_COMPONENT(Listener)

 public:
  std::vector<bool> got;
  void Awake() override { OnMessageOf<bool>("SetEngine", [this](bool on) { got.push_back(on); }); }
};

// Throws while its fields are read once armed, as a component with a broken field does.
class Fragile : public engine::Component {
  ENGINE_COMPONENT(Fragile)

 public:
  bool armed = false;
  void Fields(engine::FieldVisitor& v) override {
    // The flag is visited before it is tested, so an instance whose flag the visitor has just
    // written throws as well as one that already held it.
    FIELD(v, armed);
    if (armed) throw std::runtime_error("unreadable field");
  }
};

// One field of every kind a copy must carry.
class AllKinds : public engine::Component {
  ENGINE_COMPONENT(AllKinds)

 public:
  enum class Mode { Off, Slow, Fast };
  // Not a component but a plain struct with its own Fields, which takes the visitor into each list
  // element. The marker inside must be remapped just like a reference held directly by the
  // component.
  struct Stop {
    engine::Vec3 at{0.f};
    engine::Ref<engine::GameObject> marker;
    std::vector<float> waits;
    void Fields(engine::FieldVisitor& v) {
      FIELD(v, at);
      FIELD(v, marker);
      FIELD(v, waits);
    }
  };
  bool flag = false;
  int count = 0;
  float speed = 0;
  double total = 0;
  std::string text;
  Mode mode = Mode::Off;
  engine::Quat turn = engine::math::Identity();
  engine::Color tint;
  std::vector<bool> switches;
  std::vector<Stop> stops;
  std::vector<engine::Ref<Recorder>> peers;
  // Stays null in the test, so that copying an empty reference is covered too.
  engine::Ref<engine::GameObject> unset;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, flag);
    FIELD(v, count);
    FIELD(v, speed);
    FIELD(v, total);
    FIELD(v, text);
    FIELD(v, mode);
    FIELD(v, turn);
    FIELD(v, tint);
    FIELD(v, switches);
    FIELD(v, stops);
    FIELD(v, peers);
    FIELD(v, unset);
  }
};

// Overrides one phase only.
class LateOnly : public engine::Component {
  ENGINE_COMPONENT(LateOnly)

 public:
  // Puts this component's LateUpdate ahead of that of a Recorder with order 0, even when the
  // Recorder was created first.
  int ExecutionOrder() const override { return -1; }
  void LateUpdate() override { Journal().push_back("Late.LateUpdate"); }
};

// Derived from a component type without declaring its own: called in every phase.
class LoudRecorder : public Recorder {
 public:
  void Update() override {
    Journal().push_back("Loud.Update");
    // The base call writes a line of its own, so with the label "Loud" one frame gives
    // "Loud.Update" twice.
    Recorder::Update();
  }
};

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() {
    Journal().clear();
    // The expected FixedUpdate lines rest on this value: with frames of 0.01 s a step falls due
    // only in every second frame.
    runtime().Clock().fixedDeltaTime = 0.02f;
  }
  // Fields are set before the component wakes, as data loading does.
  Recorder* Make(const std::string& label, GameObject* on = nullptr, int order = 0) {
    if (on == nullptr) on = GameObject::Create(label);
    // Restoring the former state, rather than always switching on, lets a test pass in an inactive
    // object and have it stay asleep.
    const bool wasActive = on->ActiveSelf();
    on->SetActive(false);
    auto* r = on->AddComponent<Recorder>();
    r->label = label;
    r->order = order;
    on->SetActive(wasActive);
    return r;
  }
  // Journal lines that start with `prefix`.
  std::vector<std::string> Of(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& line : Journal()) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. Callers include the dot, so "L." does not pick up lines of "Late.".
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
};

// Each type is told apart once per kind asked for; the answer for one type or kind must not
// leak to another.
TEST_F(LifecycleTest, ComponentsAreFoundByEveryKindTheyAreOnly) {
  GameObject* round = GameObject::Create("Round");
  // Plain is added first on both objects, so each lookup has to pass over a component of the wrong
  // kind before it reaches a match.
  round->AddComponent<Plain>();
  auto* roundShape = round->AddComponent<Round>();
  GameObject* square = GameObject::Create("Square");
  square->AddComponent<Plain>();
  auto* squareShape = square->AddComponent<Square>();
  // The second pass asks the same questions again, so an answer remembered from the first pass
  // must be as right as a fresh one.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(round->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(square->GetComponent<Greeter>(), static_cast<Greeter*>(squareShape));
    EXPECT_EQ(round->GetComponent<Shape>(), roundShape);
    EXPECT_EQ(square->GetComponent<Shape>(), squareShape);
    EXPECT_EQ(square->GetComponent<Round>(), nullptr);
    EXPECT_EQ(square->GetComponents<engine::Component>().size(), 2u);
  }
}

TEST_F(LifecycleTest, CallbacksRunInFrameOrder) {
  Make("A");
  // Awake and OnEnable were already written when Make switched the object back on. Start waits for
  // this first tick and comes before its fixed step; the second tick has no Start.
  runtime().Tick(0.02f);
  runtime().Tick(0.02f);
  EXPECT_THAT(Journal(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate",
                                     "A.FixedUpdate", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, ExecutionOrderThenCreationOrder) {
  // B and C share order 5, so their creation order decides between them, while -5 puts A first
  // although it is made second. Each phase finishes for all three before the next phase begins.
  Make("B", nullptr, 5);
  Make("A", nullptr, -5);
  Make("C", nullptr, 5);
  Journal().clear();
  runtime().Tick(0.01f);  // no fixed step this frame
  EXPECT_THAT(Journal(), ElementsAre("A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                     "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"));
}

TEST_F(LifecycleTest, StartWaitsUntilAnInactiveObjectIsActivated) {
  auto* go = GameObject::Create("Late");
  go->SetActive(false);
  Make("L", go);
  runtime().RunFrames(3, 0.01f);
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("L.Awake", "L.OnEnable"));
  // The three frames before this one gathered 0.03 s, of which one fixed step used 0.02. This
  // frame brings the remaining 0.01 up to 0.02, which is why a FixedUpdate is expected here.
  runtime().Tick(0.01f);
  EXPECT_THAT(Of("L."), ElementsAre("L.Awake", "L.OnEnable", "L.Start", "L.FixedUpdate", "L.Update", "L.LateUpdate"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentActivatesWithIt) {
  auto* parent = GameObject::Create("Parent");
  auto* child = GameObject::Create("Child");
  child->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  // Make switches the child's own flag off and on again, yet nothing wakes, because the parent is
  // inactive. ActiveSelf tells only the object's own flag, while ActiveInHierarchy also depends on
  // the parent.
  Make("C", child);
  EXPECT_FALSE(child->ActiveInHierarchy());
  EXPECT_TRUE(child->ActiveSelf());
  parent->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
  EXPECT_THAT(Journal(), ElementsAre("C.Awake", "C.OnEnable"));
}

TEST_F(LifecycleTest, DisableAndEnableDoNotRestart) {
  Recorder* r = Make("A");
  runtime().Tick(0.01f);
  Journal().clear();
  r->SetEnabled(false);
  runtime().Tick(0.01f);
  r->SetEnabled(true);
  // No FixedUpdate is expected: the step fell due in the second frame, at 0.02 s, while the
  // component was disabled, and this third frame gathers only 0.01 s towards the next.
  runtime().Tick(0.01f);
  EXPECT_THAT(Journal(), ElementsAre("A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedDuringIterationFinishesFrameThenStops) {
  Recorder* killer = Make("K", nullptr, -1);
  Recorder* victim = Make("V");
  engine::Ref<Recorder> handle(victim);
  engine::Ref<GameObject> objectHandle(&victim->gameObject());
  killer->onUpdate = [&](Recorder&) {
    // The killer keeps updating after the victim is gone, so without this check the second tick
    // would follow a null handle.
    if (handle) engine::Destroy(&handle->gameObject());
  };
  runtime().Tick(0.01f);
  // Order -1 lets the killer ask for the destruction before V has had its Update, yet V still
  // finishes Update and LateUpdate; OnDisable and OnDestroy come after them, within the same tick.
  EXPECT_THAT(Of("V."), ElementsAre("V.Awake", "V.OnEnable", "V.Start", "V.Update", "V.LateUpdate", "V.OnDisable",
                                    "V.OnDestroy"));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(objectHandle);
  runtime().Tick(0.01f);
  EXPECT_EQ(Of("V.").size(), 7u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  Recorder* r = Make("A");
  engine::Ref<Recorder> handle(r);
  engine::Destroy(&r->gameObject(), 0.5f);
  // The object must still exist at 0.4 s, before its delay of 0.5 s is over, and be gone at 0.6 s.
  runtime().RunSeconds(0.4f, 0.02f);
  EXPECT_TRUE(handle);
  runtime().RunSeconds(0.2f, 0.02f);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DelayedDestroysDueInOneFrameGoInTheOrderAskedAndEachOnlyOnce) {
  Recorder* late = Make("Late");
  Recorder* early = Make("Early");
  Recorder* twice = Make("Twice");
  Recorder* gone = Make("Gone");
  engine::Destroy(&late->gameObject(), 0.3f);
  engine::Destroy(&early->gameObject(), 0.1f);
  engine::Destroy(&twice->gameObject(), 0.2f);
  // Twice already has an earlier request for 0.2 s. Both are due in the long tick below, but its
  // OnDestroy may be written only once.
  engine::Destroy(&twice->gameObject(), 0.25f);
  engine::Destroy(&gone->gameObject(), 0.2f);
  engine::Destroy(&gone->gameObject());
  // Carries out the immediate request for Gone, and the journal is cleared afterwards. Its delayed
  // request then finds nothing left to destroy, so Gone must not show up in the list.
  runtime().Tick(0.01f);
  Journal().clear();
  runtime().Tick(0.5f);
  std::vector<std::string> destroyed;
  for (const std::string& line : Journal()) {
    if (line.ends_with(".OnDestroy")) destroyed.push_back(line);
  }
  // Late comes first although its delay of 0.3 s is the longest: requests that fall due in one
  // frame are served in the order they were made, not by their due time.
  EXPECT_THAT(destroyed, ElementsAre("Late.OnDestroy", "Early.OnDestroy", "Twice.OnDestroy"));
}

TEST_F(LifecycleTest, ExceptionInOneComponentIsLoggedAndOthersRun) {
  // Order -1 makes Bad throw before Good has had its turn in the same phase, so Good's Update
  // proves that the phase carried on.
  Recorder* bad = Make("Bad", nullptr, -1);
  bad->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
  Make("Good");
  runtime().Tick(0.01f);
  EXPECT_TRUE(Logged("Exception in Update of Recorder on 'Bad': boom"));
  EXPECT_THAT(Of("Good."), ::testing::Contains("Good.Update"));
  EXPECT_THAT(Of("Good."), ::testing::Contains("Good.LateUpdate"));
}

TEST_F(LifecycleTest, InstantiatedCopyRemapsInnerReferencesAndKeepsOuterOnes) {
  auto* outside = GameObject::Create("Outside");
  GameObject* templ = runtime().TemplateStore().CreateObject("Car");
  GameObject* wheel = runtime().TemplateStore().CreateObject("Wheel", templ);
  auto* body = templ->AddComponent<Recorder>();
  auto* wheelRec = wheel->AddComponent<Recorder>();
  body->label = "Body";
  wheelRec->label = "Wheel";
  body->target = wheel;
  body->peer = wheelRec;
  // The only reference that leaves the template's tree, so it must not be remapped.
  wheelRec->target = outside;
  EXPECT_TRUE(Journal().empty()) << "templates receive no callbacks";

  GameObject* copy = engine::Instantiate(*templ, engine::Vec3(1, 2, 3), engine::math::Identity());
  EXPECT_EQ(copy->Name(), "Car(Clone)");
  EXPECT_EQ(copy->transform().Position(), engine::Vec3(1, 2, 3));
  auto* copyBody = copy->GetComponent<Recorder>();
  // Only the root's name gains "(Clone)"; the child keeps its name and is looked up below the
  // copy, so the template's own Wheel is not what comes back.
  GameObject* copyWheel = &copy->transform().Find("Wheel")->gameObject();
  ASSERT_NE(copyBody, body);
  EXPECT_EQ(copyBody->target.Get(), copyWheel);
  EXPECT_EQ(copyBody->peer.Get(), copyWheel->GetComponent<Recorder>());
  EXPECT_EQ(copyWheel->GetComponent<Recorder>()->target.Get(), outside);
  EXPECT_EQ(copyBody->label, "Body");
  // Each object gets Awake and OnEnable together, parent before child, instead of all Awakes
  // running first. The lines carry the labels, so the fields were already copied when the
  // components woke.
  EXPECT_THAT(Journal(), ElementsAre("Body.Awake", "Body.OnEnable", "Wheel.Awake", "Wheel.OnEnable"));
  runtime().Tick(0.01f);
  EXPECT_THAT(Of("Body."), ::testing::Contains("Body.Start"));
}

TEST_F(LifecycleTest, ACopyCarriesEveryKindOfField) {
  auto* outside = GameObject::Create("Outside");
  GameObject* templ = runtime().TemplateStore().CreateObject("Bus");
  GameObject* stop = runtime().TemplateStore().CreateObject("Stop", templ);
  auto* peer = stop->AddComponent<Recorder>();
  auto* all = templ->AddComponent<AllKinds>();
  all->flag = true;
  all->count = -7;
  // 0.1 has no exact binary form, and 1e300 below does not fit a float, so the exact comparisons
  // would show a copy that rounded or narrowed a value.
  all->speed = 0.1f;
  all->total = 1e300;
  all->text = "\u0627\u062A\u0648\u0628\u0648\u0633";
  all->mode = AllKinds::Mode::Fast;
  all->turn = engine::math::Euler(10, 20, 30);
  all->tint = {0.1f, 0.2f, 0.3f, 0.4f};
  all->switches = {true, false, true};
  // The first marker lies inside the template's tree and must be remapped, the second lies outside
  // and must be kept. The empty list of waits has to arrive as an empty list.
  all->stops = {{{1, 2, 3}, stop, {0.5f, 2.f}}, {{4, 5, 6}, outside, {}}};
  // The null entry must keep its place: a copy that dropped it would have one peer instead of two.
  all->peers = {peer, nullptr};

  GameObject* copy = engine::Instantiate(*templ, engine::Vec3(0), engine::math::Identity());
  const auto* got = copy->GetComponent<AllKinds>();
  GameObject* copyStop = &copy->transform().Find("Stop")->gameObject();
  ASSERT_NE(got, nullptr);
  EXPECT_TRUE(got->flag);
  EXPECT_EQ(got->count, -7);
  EXPECT_EQ(got->speed, 0.1f);
  EXPECT_EQ(got->total, 1e300);
  EXPECT_EQ(got->text, all->text);
  EXPECT_EQ(got->mode, AllKinds::Mode::Fast);
  EXPECT_EQ(got->turn, all->turn);
  EXPECT_EQ(got->tint, all->tint);
  EXPECT_THAT(got->switches, ElementsAre(true, false, true));
  ASSERT_EQ(got->stops.size(), 2u);
  EXPECT_EQ(got->stops[0].at, engine::Vec3(1, 2, 3));
  EXPECT_EQ(got->stops[0].marker.Get(), copyStop) << "inside the copied tree: the copy's";
  EXPECT_THAT(got->stops[0].waits, ElementsAre(0.5f, 2.f));
  EXPECT_EQ(got->stops[1].marker.Get(), outside) << "outside it: the same";
  EXPECT_TRUE(got->stops[1].waits.empty());
  ASSERT_EQ(got->peers.size(), 2u);
  EXPECT_EQ(got->peers[0].Get(), copyStop->GetComponent<Recorder>());
  EXPECT_EQ(got->peers[1].Get(), nullptr);
  EXPECT_EQ(got->unset.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyedObjectsLeaveTheSceneWhereverTheyStand) {
  std::vector<GameObject*> made;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) made.push_back(GameObject::Create(name));
  auto* kept = GameObject::Create("Kept");
  engine::DontDestroyOnLoad(*kept);
  // E goes before B, both from the middle of the list, and the remaining objects must still stand
  // in creation order.
  engine::Destroy(made[4]);
  engine::Destroy(made[1]);
  // Destroys only the component, so F itself stays in the scene with an empty component list.
  engine::Destroy(made[5]->AddComponent<Recorder>());
  engine::Destroy(kept);
  runtime().Tick(0.01f);
  std::vector<std::string> names;
  for (const auto& o : runtime().ActiveScene().Objects()) names.push_back(o->Name());
  EXPECT_THAT(names, ElementsAre("A", "C", "D", "F"));
  EXPECT_TRUE(made[5]->Components().empty()) << "its destroyed component is released";
  EXPECT_TRUE(runtime().PersistentScene().Objects().empty());
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  // A tag leaves its index with the object.
  made[2]->SetTag("Player");
  engine::Destroy(made[2]);
  runtime().Tick(0.01f);
  EXPECT_EQ(runtime().ActiveScene().Tagged("Player"), nullptr);
}

TEST_F(LifecycleTest, ACopyThatThrowsLeavesNothingBehindAndLaterObjectsWake) {
  GameObject* templ = runtime().TemplateStore().CreateObject("Car");
  templ->AddComponent<Recorder>()->label = "Body";
  // The field that throws sits on the child, so the copy fails inside the tree and not on its
  // root.
  runtime().TemplateStore().CreateObject("Wheel", templ)->AddComponent<Fragile>()->armed = true;

  EXPECT_THROW(engine::Instantiate(*templ, engine::Vec3(0), engine::math::Identity()), std::runtime_error);
  EXPECT_TRUE(Journal().empty()) << "the half-built copy ran no callbacks";
  // The template's own Recorder exists at this point, so an empty result also shows that templates
  // are not found by type.
  EXPECT_TRUE(engine::FindObjectsOfType<Recorder>(true).empty());

  // Had the failed copy left waking held back, this object would stay silent.
  Make("Later");
  EXPECT_THAT(Journal(), ElementsAre("Later.Awake", "Later.OnEnable"));
  templ->transform().Find("Wheel")->gameObject().GetComponent<Fragile>()->armed = false;
  ASSERT_NE(engine::Instantiate(*templ, engine::Vec3(0), engine::math::Identity()), nullptr);
  EXPECT_THAT(Of("Body."), ElementsAre("Body.Awake", "Body.OnEnable"));

  // The failed copy may still be in the scene's list until a tick has run, so the names are read
  // only afterwards.
  runtime().Tick(0.01f);
  std::vector<std::string> names;
  for (const auto& o : runtime().ActiveScene().Objects()) names.push_back(o->Name());
  EXPECT_THAT(names, ElementsAre("Later", "Car(Clone)", "Wheel")) << "the failed copy is released";
}

TEST_F(LifecycleTest, ARuntimeGoesDownWhileItsObjectsDestroyOthersOnTheWay) {
  engine::RuntimeOptions options;
  options.headless = true;
  options.dataDir = dataDir().string();
  // The new runtime becomes the current one, so the static GameObject::Create calls below fill it
  // and not the fixture's runtime.
  auto inner = std::make_unique<engine::Runtime>(options);
  // Each root's child takes a later root down with it from its OnDestroy.
  for (int i = 0; i < 4; ++i) {
    GameObject* root = GameObject::Create("Root");
    GameObject* first = GameObject::Create("First");
    first->transform().SetParent(&root->transform(), false);
    GameObject* holder = GameObject::Create("Holder");
    // Gives the holder a child of its own, so that a whole tree disappears during the teardown and
    // not just a single object.
    GameObject::Create("Later")->transform().SetParent(&holder->transform(), false);
    first->AddComponent<Companion>()->other = holder;
  }
  inner.reset();
  // The runtime that was current before inner was made must be current again, or later static
  // calls would have no valid target.
  EXPECT_EQ(&engine::Runtime::Current(), &runtime());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  Recorder* r = Make("A");
  engine::Ref<Recorder> handle(r);
  GameObject* go = &r->gameObject();
  engine::Destroy(r);
  // No tick is needed: both the handle and GetComponent treat a destroyed component as gone at
  // once.
  EXPECT_FALSE(handle);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(GameObject::Find("A"), go);
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeWithACap) {
  auto* c = GameObject::Create("C")->AddComponent<Counter>();
  // 0.1 s holds five fixed steps of 0.02 s, all run within this one frame.
  runtime().Tick(0.1f);
  EXPECT_EQ(c->steps, 5);
  EXPECT_FLOAT_EQ(c->seenDelta, 0.02f);
  c->steps = 0;
  runtime().Tick(2.0f);  // a long hitch simulates at most a third of a second
  // A third of a second divided by 0.02 gives 16.67 steps, so time left over from earlier frames
  // decides between 16 and 17.
  EXPECT_LE(c->steps, 17);
  EXPECT_GE(c->steps, 16);
  c->steps = 0;
  engine::Time::SetTimeScale(0.5f);
  // Ten frames of 0.02 s at half speed advance scaled time by 0.1 s, which makes five steps. Read
  // outside a fixed step, DeltaTime is the scaled frame time, 0.02 * 0.5 = 0.01.
  runtime().RunFrames(10, 0.02f);
  EXPECT_EQ(c->steps, 5);
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.01f);
}

TEST_F(LifecycleTest, MessagesReachActiveObjectsOnly) {
  auto* go = GameObject::Create("Car");
  auto* l = go->AddComponent<Listener>();
  go->SendMessage("SetEngine", true);
  // No handler is registered under this name, so the list of received values must not change.
  go->SendMessage("NobodyListens", 3);
  go->SetActive(false);
  go->SendMessage("SetEngine", false);
  EXPECT_THAT(l->got, ElementsAre(true));
}

TEST_F(LifecycleTest, FindByNameTagAndType) {
  auto* a = GameObject::Create("Player");
  a->SetTag("Player");
  Make("R", a);
  auto* hidden = GameObject::Create("Hidden");
  hidden->SetTag("Player");
  hidden->SetActive(false);
  auto* kept = GameObject::Create("Kept");
  engine::DontDestroyOnLoad(*kept);
  Make("K", kept);
  EXPECT_EQ(GameObject::Find("Player"), a);
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  // Hidden carries the tag as well but is inactive, so only one object counts.
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  // The search covers both scenes: R sits in the active one and K on the persistent object.
  EXPECT_EQ(engine::FindObjectsOfType<Recorder>().size(), 2u);
  EXPECT_EQ(engine::FindObjectOfType<Recorder>(true)->label, "R");
}

TEST_F(LifecycleTest, FindByTagFollowsRetaggingActivationMovesAndDestruction) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  auto* c = GameObject::Create("C");
  // Tagged in the reverse of their creation order, so that the two orders give different answers.
  for (GameObject* o : {c, b, a}) o->SetTag("Car");
  EXPECT_EQ(GameObject::FindWithTag("Car"), a) << "creation order, not tagging order";
  a->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Car"), b);
  a->SetActive(true);
  a->SetTag("Untagged");
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Car"), ElementsAre(b, c));
  EXPECT_EQ(GameObject::FindWithTag("Untagged"), a);
  // Tagged last, yet expected first again, because its place follows from its creation and not
  // from when it got the tag.
  a->SetTag("Car");
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Car"), ElementsAre(a, b, c));
  engine::DontDestroyOnLoad(*a);
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Car"), ElementsAre(b, c, a)) << "the active scene comes first";
  engine::Destroy(b);
  runtime().Tick(0.01f);
  EXPECT_THAT(GameObject::FindGameObjectsWithTag("Car"), ElementsAre(c, a));
  EXPECT_EQ(GameObject::FindWithTag("Truck"), nullptr);
}

TEST_F(LifecycleTest, EachPhaseReachesTheComponentsThatOverrideItInOrder) {
  Make("R");
  GameObject::Create("L")->AddComponent<LateOnly>();
  GameObject* loud = GameObject::Create("Loud");
  // Inactive while the label is set, for otherwise the component would wake before it had one.
  loud->SetActive(false);
  loud->AddComponent<LoudRecorder>()->label = "Loud";
  loud->SetActive(true);
  Journal().clear();
  // A frame of zero length runs no fixed step, but Start, Update and LateUpdate still take place.
  runtime().Tick(0.f);
  EXPECT_THAT(Journal(), ElementsAre("R.Start", "Loud.Start", "R.Update", "Loud.Update", "Loud.Update",
                                     "Late.LateUpdate", "R.LateUpdate", "Loud.LateUpdate"));
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
  runtime().Scenes().RegisterScene("Garage", [](engine::Scene& s) {
    auto* r = s.CreateObject("Floor")->AddComponent<Recorder>();
    // Set after AddComponent and still in time for "Floor.Awake", so objects made by a scene's
    // builder wake only once the builder has finished.
    r->label = "Floor";
  });
  Make("Old");
  auto* kept = GameObject::Create("Loader");
  engine::DontDestroyOnLoad(*kept);
  Make("Kept", kept);
  Journal().clear();
  // A failed load must leave the running scene as it was, which is why Old is still looked up
  // afterwards.
  EXPECT_FALSE(runtime().Scenes().LoadScene("Nowhere"));
  EXPECT_TRUE(Logged("Scene 'Nowhere' does not exist"));
  EXPECT_NE(GameObject::Find("Old"), nullptr);
  ASSERT_TRUE(runtime().Scenes().LoadScene("Garage"));
  EXPECT_EQ(runtime().Scenes().ActiveSceneName(), "Garage");
  EXPECT_EQ(GameObject::Find("Old"), nullptr);
  EXPECT_NE(GameObject::Find("Loader"), nullptr);
  // The old scene is taken down completely before the new one wakes, and the persistent object
  // gets no callback at all.
  EXPECT_THAT(Journal(), ElementsAre("Old.OnDisable", "Old.OnDestroy", "Floor.Awake", "Floor.OnEnable"));
}

TEST_F(LifecycleTest, ObjectsParentedUnderAPersistentOneMoveWithTheirChildren) {
  runtime().Scenes().RegisterScene("Garage", [](engine::Scene&) {});
  auto* kept = GameObject::Create("Loader");
  engine::DontDestroyOnLoad(*kept);
  auto* car = GameObject::Create("Car");
  auto* wheel = GameObject::Create("Wheel");
  wheel->transform().SetParent(&car->transform());
  // Only the car is parented here; the wheel has to change scenes along with it, or loading the
  // next scene would destroy it.
  car->transform().SetParent(&kept->transform());
  EXPECT_EQ(car->GetScene(), &runtime().PersistentScene());
  EXPECT_EQ(wheel->GetScene(), &runtime().PersistentScene());
  EXPECT_EQ(runtime().ActiveScene().Objects().size(), 0u);
  ASSERT_TRUE(runtime().Scenes().LoadScene("Garage"));
  EXPECT_EQ(GameObject::Find("Wheel"), wheel);
  EXPECT_FALSE(wheel->IsDestroyed());
}

TEST_F(LifecycleTest, AsyncLoadRisesToNinetyPercentAndWaitsForActivation) {
  runtime().Scenes().RegisterScene("City", [](engine::Scene& s) { s.CreateObject("Road"); });
  auto op = runtime().Scenes().LoadSceneAsync("City", 5);
  ASSERT_TRUE(op);
  // Without permission to activate, progress may rise to 0.9 but no further, and none of the new
  // scene's objects may be found. Once allowed, a single tick completes the load.
  op->allowSceneActivation = false;
  float last = 0;
  for (int i = 0; i < 20; ++i) {
    runtime().Tick(0.02f);
    EXPECT_GE(op->progress, last);
    last = op->progress;
  }
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(GameObject::Find("Road"), nullptr);
  op->allowSceneActivation = true;
  runtime().Tick(0.02f);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.f);
  EXPECT_NE(GameObject::Find("Road"), nullptr);
}

}  // namespace
