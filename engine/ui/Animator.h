#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Plays named states of an interface animation. There is no art to move, so it keeps the state it
// was last told to play.
class Animator : public Component {
public:
    void Play(const std::string& stateName);
    const std::string& CurrentState() const { return state_; }
    int PlayCount() const { return plays_; }

private:
    std::string state_;
    int plays_ = 0;
};

}  // namespace engine
