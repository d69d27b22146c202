/*
 * Turns held keys and mouse motion into named axis values. Update moves each entry's stored value
 * on by one step, and Value reads what the last Update left. RawValue, Held, WentDown and WentUp
 * ignore the stored value and work from the InputState they are given, so they need no Update
 * first.
 */
#include "engine/input/InputAxisMap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Rates, dead zone and snap stay at the InputAxis defaults: at 3 units per second a held key takes
// a third of a second to go from 0 to 1.
InputAxis KeyAxis(std::string name, std::vector<KeyCode> positive, std::vector<KeyCode> negative) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.positive = std::move(positive);
  axis.negative = std::move(negative);
  return axis;
}

// At 1000 units per second, any step of a millisecond or more covers the whole way from 0 to 1.
InputAxis Button(std::string name, std::vector<KeyCode> keys, std::vector<KeyCode> negative = {}) {
  InputAxis axis = KeyAxis(std::move(name), std::move(keys), std::move(negative));
  axis.gravity = 1000.f;
  axis.sensitivity = 1000.f;
  return axis;
}

// Gravity and snap have no effect here, since Update does not ease mouse axes. A dead zone of 0
// lets the smallest motion through: 5 pixels read 0.5.
InputAxis MouseAxis(std::string name, AxisSource source) {
  InputAxis axis;
  axis.name = std::move(name);
  axis.source = source;
  axis.sensitivity = 0.1f;
  axis.dead = 0.f;
  return axis;
}

// Negative keys count too, which is what makes Crouch, bound only to a negative key, work as a
// button.
template <class Predicate>
bool AnyKey(const InputAxis& axis, Predicate predicate) {
  return std::any_of(axis.positive.begin(), axis.positive.end(), predicate) ||
         std::any_of(axis.negative.begin(), axis.negative.end(), predicate);
}

}  // namespace

InputAxisMap::InputAxisMap() {
  for (InputAxis& axis : Defaults()) Define(std::move(axis));
}

std::vector<InputAxis> InputAxisMap::Defaults() {
  using K = KeyCode;
  return {
      KeyAxis("Horizontal", {K::D, K::RightArrow}, {K::A, K::LeftArrow}),
      KeyAxis("Vertical", {K::W, K::UpArrow}, {K::S, K::DownArrow}),
      KeyAxis("PilotRoll", {K::D, K::RightArrow}, {K::A, K::LeftArrow}),
      KeyAxis("PilotPitch", {K::W, K::UpArrow}, {K::S, K::DownArrow}),
      Button("Fire1", {K::Mouse0, K::LeftControl}),
      Button("Fire2", {K::Mouse1}),
      Button("Fire3", {K::Mouse2}),
      Button("Jump", {K::Space}),
      Button("Run", {K::LeftShift, K::RightShift}),
      Button("Roll", {K::Q}),
      Button("Crouch", {}, {K::C}),
      Button("Submit", {K::Return, K::KeypadEnter}),
      Button("Cancel", {K::Escape}),
      MouseAxis("Mouse X", AxisSource::MouseX),
      MouseAxis("Mouse Y", AxisSource::MouseY),
      MouseAxis("Mouse ScrollWheel", AxisSource::ScrollWheel),
  };
}

void InputAxisMap::Define(InputAxis axis) {
  // Copied first because axis is moved from in the next statement, where the order in which the
  // arguments are evaluated is not fixed.
  std::string name = axis.name;
  entries_.insert_or_assign(std::move(name), Entry{std::move(axis), 0.f});
}

void InputAxisMap::Remove(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) entries_.erase(it);
}

bool InputAxisMap::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

// The pointer leads into the map's node: adding other axes leaves it valid, redefining this one
// changes what it shows, and removing it leaves it dangling.
const InputAxis* InputAxisMap::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second.axis;
}

void InputAxisMap::Update(const InputState& state, float deltaTime) {
  for (auto& [name, entry] : entries_) {
    const InputAxis& axis = entry.axis;
    // Mouse values are replaced, not eased, so they return to 0 on the first update without
    // motion.
    if (axis.source != AxisSource::Keys) {
      entry.value = MouseValue(axis, state);
      continue;
    }
    const float target = KeyDirection(axis, state);
    // The product is negative only for opposite signs, so letting go (target 0) still eases out.
    // From 0.8 with the negative key held, the value jumps to 0, then a step of 1/60 s at
    // sensitivity 3 brings it to -0.05.
    if (axis.snap && target * entry.value < 0.f) entry.value = 0.f;
    // Holding both sides also gives target 0 and so uses gravity.
    const float rate = target != 0.f ? axis.sensitivity : axis.gravity;
    entry.value = math::MoveTowards(entry.value, target, rate * deltaTime);
  }
}

std::optional<float> InputAxisMap::Value(std::string_view name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return std::nullopt;
  const float value = it->second.value;
  // The dead zone applies to the result only; the stored value keeps its small steps, so a slow
  // axis can still climb out of it.
  return std::fabs(value) < it->second.axis.dead ? 0.f : value;
}

std::optional<float> InputAxisMap::RawValue(std::string_view name, const InputState& state) const {
  const InputAxis* axis = Find(name);
  if (!axis) return std::nullopt;
  // Neither easing nor the dead zone applies: key axes give -1, 0 or 1, mouse axes the scaled
  // motion.
  return axis->source == AxisSource::Keys ? KeyDirection(*axis, state) : MouseValue(*axis, state);
}

std::optional<bool> InputAxisMap::Held(std::string_view name, const InputState& state) const {
  return AnyKeyOf(name, state, &InputState::Key);
}

std::optional<bool> InputAxisMap::WentDown(std::string_view name, const InputState& state) const {
  return AnyKeyOf(name, state, &InputState::KeyDown);
}

// One key going up is enough, even while another is held: releasing LeftControl with Mouse0 down
// makes Fire1 both held and went-up.
std::optional<bool> InputAxisMap::WentUp(std::string_view name, const InputState& state) const {
  return AnyKeyOf(name, state, &InputState::KeyUp);
}

std::optional<bool> InputAxisMap::AnyKeyOf(std::string_view name, const InputState& state,
                                           bool (InputState::*query)(KeyCode) const) const {
  const InputAxis* axis = Find(name);
  if (!axis) return std::nullopt;
  return AnyKey(*axis, [&](KeyCode key) { return (state.*query)(key); });
}

float InputAxisMap::KeyDirection(const InputAxis& axis, const InputState& state) {
  const auto held = [&](const std::vector<KeyCode>& keys) {
    return std::any_of(keys.begin(), keys.end(), [&](KeyCode key) { return state.Key(key); });
  };
  // Several keys on one side count once, and opposite sides cancel to 0.
  const float direction = (held(axis.positive) ? 1.f : 0.f) - (held(axis.negative) ? 1.f : 0.f);
  return axis.invert ? -direction : direction;
}

float InputAxisMap::MouseValue(const InputAxis& axis, const InputState& state) {
  float amount = 0.f;
  switch (axis.source) {
    case AxisSource::MouseX: amount = state.MouseDelta().x; break;
    case AxisSource::MouseY: amount = state.MouseDelta().y; break;
    case AxisSource::ScrollWheel: amount = state.MouseScroll().y; break;
    case AxisSource::Keys: break;
  }
  const float value = amount * axis.sensitivity;
  return axis.invert ? -value : value;
}

}  // namespace engine
