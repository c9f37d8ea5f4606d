#pragma once

#include <string>
#include <vector>

namespace platform {

// The state of each mediation adapter once the network has started.
struct InitializationStatus {
    struct Adapter {
        enum class State { NotReady, Ready };
        std::string name;
        State state = State::Ready;
        std::string description;
    };

    std::vector<Adapter> adapters;

    static const char* NameOf(Adapter::State state) { return state == Adapter::State::Ready ? "Ready" : "NotReady"; }
};

}  // namespace platform
