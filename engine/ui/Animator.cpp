/*
 * Stores the requested state and counts every call, repeats included.
 */
#include "engine/ui/Animator.h"

namespace engine {

void Animator::Play(const std::string& stateName) {
    state_ = stateName;
    ++plays_;
}

}  // namespace engine
