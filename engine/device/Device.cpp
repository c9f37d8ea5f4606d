#include "engine/device/Device.h"

namespace engine {

NetworkReachability& Device::Value() {
    static NetworkReachability value = NetworkReachability::ViaLocalArea;
    return value;
}

NetworkReachability Device::InternetReachability() { return Value(); }

void Device::SetInternetReachability(NetworkReachability reachability) { Value() = reachability; }

void Device::Reset() { Value() = NetworkReachability::ViaLocalArea; }

}  // namespace engine
