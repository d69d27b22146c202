#include "engine/platform/DeviceBridge.h"

#include "engine/platform/DesktopDeviceBridge.h"

namespace engine {
namespace {

std::shared_ptr<DeviceBridge>& Installed() {
  static std::shared_ptr<DeviceBridge> bridge;
  return bridge;
}

}  // namespace

DeviceBridge& DeviceBridge::Active() {
  auto& bridge = Installed();
  if (!bridge) bridge = std::make_shared<DesktopDeviceBridge>();
  return *bridge;
}

void DeviceBridge::SetActive(std::shared_ptr<DeviceBridge> bridge) { Installed() = std::move(bridge); }

}  // namespace engine
