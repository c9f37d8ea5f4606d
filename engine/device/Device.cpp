#include "engine/device/Device.h"
#include "engine/service/PersistentState.h"

namespace engine {

NetworkReachability& Device::Value() {
    static NetworkReachability value = NetworkReachability::ViaLocalArea;
    return value;
}

NetworkReachability Device::InternetReachability() { return Value(); }

void Device::SetInternetReachability(NetworkReachability reachability) { Value() = reachability; }

void Device::Reset() { Value() = NetworkReachability::ViaLocalArea; }

}  // namespace engine

namespace {
// Put back as a fresh process has it (between tests).
[[maybe_unused]] const bool kPersistentState = engine::PersistentState::Register("Device", [] { engine::Device::Reset(); });
}  // namespace
