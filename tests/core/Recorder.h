/*
 * Turns lifecycle callbacks into strings such as "R.Awake", so that a test can compare their order
 * as plain text. All recorders append to one journal that lives as long as the process, so entries
 * from an earlier run stay in it until a caller clears it.
 */
#pragma once
// A component that writes each callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)

 public:
  std::string label = "R";
  int order = 0;
  std::function<void(Recorder&)> onUpdate;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Recorder> peer;

  void Fields(engine::FieldVisitor& v) override {
    FIELD(v, label);
    FIELD(v, order);
    FIELD(v, target);
    FIELD(v, peer);
  }
  int ExecutionOrder() const override { return order; }
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override {
    Log("Update");
    // The entry is written before the hook runs, so what the hook causes to be logged comes after
    // it. An empty hook is skipped, because calling an empty std::function throws.
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) { Journal().push_back(label + "." + what); }
};

}  // namespace test
