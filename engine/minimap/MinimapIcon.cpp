/*
 * Ties an icon's place in the runtime's registry to its being enabled.
 */
#include "engine/minimap/MinimapIcon.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Runtime.h"

namespace engine {

void MinimapIcon::OnEnable() { Runtime::Current().Registered().Add(*this); }
void MinimapIcon::OnDisable() { Runtime::Current().Registered().Remove(*this); }

void MinimapIcon::Remove() {
  // Unlisting and hiding come first, so the icon is off the map whenever Destroy takes effect.
  Runtime::Current().Registered().Remove(*this);
  visible = false;
  Destroy(this);
}

MinimapIcon& MinimapIcon::Add(GameObject& object, MinimapIconKind kind, const Color& color) {
  MinimapIcon* icon = object.GetComponent<MinimapIcon>();
  // An existing icon is reused and keeps its size.
  if (!icon) icon = object.AddComponent<MinimapIcon>();
  icon->kind = kind;
  icon->color = color;
  icon->visible = true;
  return *icon;
}

}  // namespace engine
