/*
 * Exercises engine::Event while its handler list changes: handlers unsubscribe themselves or each
 * other and add new ones during Invoke, and handlers tied to an owner go away with it or on
 * request.
 */
#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Find.h"
#include "tests/support/EngineTest.h"

using ::testing::ElementsAre;

namespace {

class Owner : public engine::Component {
  ENGINE_COMPONENT(Owner)
};

TEST_F(EngineTest, EventHandlersMayUnsubscribeDuringDispatch) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  // Captured by reference, since an id is known only after Subscribe has returned.
  uint64_t self = 0, other = 0;
  self = event.Subscribe([&](int v) {
    calls.push_back("self " + std::to_string(v));
    event.Unsubscribe(self);
  });
  event.Subscribe([&](int v) {
    calls.push_back("remover " + std::to_string(v));
    event.Unsubscribe(other);
  });
  other = event.Subscribe([&](int v) { calls.push_back("other " + std::to_string(v)); });
  event.Subscribe([&](int v) {
    if (v == 1) event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  event.Invoke(1);
  event.Invoke(2);
  // Other is removed before its turn in round one and never runs. The handler added in round one
  // first runs in round two, where v is 2 and no further one is added.
  EXPECT_THAT(calls, ElementsAre("self 1", "remover 1", "remover 2", "late 2"));
}

TEST_F(EngineTest, EventDropsHandlersOfDestroyedOwners) {
  engine::Event<> event;
  auto* owner = engine::GameObject::Create("O")->AddComponent<Owner>();
  int calls = 0;
  event.Subscribe(owner, [&] { ++calls; });
  event.Invoke();
  engine::Destroy(&owner->gameObject());
  event.Invoke();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST_F(EngineTest, EventUnsubscribeByOwner) {
  engine::Event<> event;
  auto* owner = engine::GameObject::Create("O")->AddComponent<Owner>();
  int calls = 0;
  event.Subscribe(owner, [&] { ++calls; });
  event.Subscribe(owner, [&] { ++calls; });
  event.Unsubscribe(owner);
  event.Invoke();
  EXPECT_EQ(calls, 0);
}

}  // namespace
