/*
 * Describes a data-bound call to the field visitor and sends it as a message to its target object.
 * The constants for all argument kinds are stored side by side, and only the one that `argument`
 * selects is sent.
 */
#include "engine/ui/UiEvent.h"

namespace engine {

void PersistentCall::Fields(FieldVisitor& v) {
  FIELD(v, target);
  FIELD(v, method);
  FIELD(v, argument);
  FIELD(v, intArgument);
  FIELD(v, floatArgument);
  FIELD(v, stringArgument);
  FIELD(v, boolArgument);
  FIELD(v, objectArgument);
}

void PersistentCall::Call(const std::any& dynamicValue) const {
  GameObject* receiver = target.Get();
  if (receiver == nullptr || method.empty()) return;
  switch (argument) {
    case CallArgument::None: receiver->SendMessage(method); break;
    case CallArgument::Int: receiver->SendMessage(method, intArgument); break;
    case CallArgument::Float: receiver->SendMessage(method, floatArgument); break;
    case CallArgument::String: receiver->SendMessage(method, stringArgument); break;
    case CallArgument::Bool: receiver->SendMessage(method, boolArgument); break;
    // An unset object reference is still sent, as a null GameObject pointer.
    case CallArgument::Object: receiver->SendMessage(method, objectArgument.Get()); break;
    case CallArgument::Dynamic: receiver->SendMessage(method, dynamicValue); break;
  }
}

}  // namespace engine
