#pragma once

#include <memory>

namespace platform {

// The one current implementation of a platform service. A device build installs the vendor SDK's
// implementation with Use; with none installed, the simulated one is made on first use. Tests install
// a fresh simulated service and Reset afterwards.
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
        return slot;
    }
};

}  // namespace platform
