#include "engine/platform/DeviceBridge.h"

#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/platform/DesktopDeviceBridge.h"

namespace engine {
namespace {

// The bridge of this run, with what it holds (toast listener, quit request).
struct InstalledBridge final : System {
  std::shared_ptr<DeviceBridge> bridge;
};

std::shared_ptr<DeviceBridge>& Installed() { return Runtime::Current().GetSystem<InstalledBridge>().bridge; }

}  // namespace

DeviceBridge& DeviceBridge::Active() {
  auto& bridge = Installed();
  if (!bridge) bridge = std::make_shared<DesktopDeviceBridge>();
  return *bridge;
}

void DeviceBridge::SetActive(std::shared_ptr<DeviceBridge> bridge) { Installed() = std::move(bridge); }

}  // namespace engine
