#include "vehicles/bike/WheelSkidmarks.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/physics/WheelCollider.h"
#include "vehicles/bike/Skidmarks.h"

namespace game {

// The wheel's collider is made by the bike at run time, named after the wheel.
void WheelSkidmarks::Start() {
  engine::GameObject& root = transform().Root().gameObject();
  skidCaller = &root;
  const std::string colliderName = gameObject().Name() + "WheelCollider";
  for (engine::WheelCollider* c : root.GetComponentsInChildren<engine::WheelCollider>(true)) {
    if (c->gameObject().Name() == colliderName) wheel_ = c;
  }
  skidmarks_ = engine::FindObjectOfType<Skidmarks>();
  if (!skidmarks_) engine::Log::Warning("No skidmarks object found. Skidmarks will not be drawn");
}

}  // namespace game
