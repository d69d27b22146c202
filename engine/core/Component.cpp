/*
 * Turns changes of the enabled flag into lifecycle calls, and hands routines and delayed calls to
 * the current Runtime's scheduler with this component as their owner. The component itself stores
 * only the flag and its message handlers here.
 */
#include "engine/core/Component.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so a change made while detached, inactive or suspended is kept
  // although no lifecycle call is made from here.
  if (owner_ == nullptr || !owner_->ActiveInHierarchy() || ObjectLifecycle::ActivationSuspended()) return;
  if (enabled) {
    ObjectLifecycle::Activate(*this);
  } else {
    ObjectLifecycle::Deactivate(*this);
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // `enabled_` is not tested, so a disabled component on an active object can still start
  // routines. A refusal logs a warning and returns a default handle.
  if (owner_ == nullptr || !owner_->ActiveInHierarchy() || IsDestroyed()) {
    Log::Warning(Str("A routine of ", TypeName(), " on '", owner_ ? owner_->Name() : std::string("?"),
                     "' was not started: the object is inactive"));
    return {};
  }
  return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (handle.State()) Runtime::Current().Routines().Stop(*handle.State());
}

void Component::StopAllCoroutines() { Runtime::Current().Routines().StopAll(*this); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
  // The rate of 0 makes this a single call; InvokeRepeating passes its own rate through the same
  // scheduler function.
  Runtime::Current().Routines().Invoke(*this, std::move(name), delaySeconds, 0.f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float rateSeconds, std::function<void()> call) {
  Runtime::Current().Routines().Invoke(*this, std::move(name), delaySeconds, rateSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
  // An empty name does nothing; cancelling without a name is a separate overload.
  if (name.empty()) return;
  Runtime::Current().Routines().CancelInvoke(*this, name);
}

void Component::CancelInvoke() { Runtime::Current().Routines().CancelInvoke(*this, ""); }

bool Component::IsInvoking(std::string_view name) const {
  return !name.empty() && Runtime::Current().Routines().IsInvoking(*this, name);
}

bool Component::IsInvoking() const { return Runtime::Current().Routines().IsInvoking(*this, ""); }

void Component::OnMessage(std::string name, std::function<void(const std::any&)> handler) {
  // Names are not checked for duplicates, so registering one twice keeps both handlers.
  messageHandlers_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace engine
