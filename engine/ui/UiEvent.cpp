#include "engine/ui/UiEvent.h"

namespace engine {

void PersistentCall::Fields(FieldVisitor& v) {
  Field(v, "target", target);
  Field(v, "method", method);
  Field(v, "argument", argument);
  Field(v, "intArgument", intArgument);
  Field(v, "floatArgument", floatArgument);
  Field(v, "stringArgument", stringArgument);
  Field(v, "boolArgument", boolArgument);
  Field(v, "objectArgument", objectArgument);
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
    case CallArgument::Object: receiver->SendMessage(method, objectArgument.Get()); break;
    case CallArgument::Dynamic: receiver->SendMessage(method, dynamicValue); break;
  }
}

}  // namespace engine
