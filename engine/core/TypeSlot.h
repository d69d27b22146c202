#pragma once
// A small number per C++ type, handed out on first use, so the engine can find things by
// type with an index instead of comparing type names.
namespace engine::detail {

int NextTypeSlot();

template <class T>
int TypeSlot() {
  static const int slot = NextTypeSlot();
  return slot;
}

}  // namespace engine::detail
