#pragma once

#include <memory>
#include <typeinfo>

#include "engine/service/PersistentState.h"

namespace platform {

// The one current implementation of a platform service. A device build installs the vendor SDK's
// implementation with Use; with none installed, the simulated one is made on first use. Tests install
// a fresh simulated service; each slot goes back to none after a test.
template <typename Interface, typename Simulated>
class ServiceSlot {
public:
    static Interface& Current() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<Simulated>();
        return *slot;
    }
    static void Use(std::unique_ptr<Interface> service) { Slot() = std::move(service); }
    static void Reset() { Slot().reset(); }

private:
    static std::unique_ptr<Interface>& Slot() {
        static std::unique_ptr<Interface> slot;
        // A slot once used is put back to none between tests.
        [[maybe_unused]] static const bool registered =
            engine::PersistentState::Register(typeid(Interface).name(), [] { Slot().reset(); });
        return slot;
    }
};

}  // namespace platform
