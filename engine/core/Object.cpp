/*
 * Numbers objects from 1 in construction order, without reusing an id.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t NextInstanceId() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace

Object::Object() : id_(NextInstanceId()) {}

}  // namespace engine
