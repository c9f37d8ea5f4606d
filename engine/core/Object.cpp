/*
 * Marks the shared token dead, so references outliving the object can tell.
 */
#include "engine/core/Object.h"

namespace engine {

Object::~Object() { token_->alive = false; }

}  // namespace engine
