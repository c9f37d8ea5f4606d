#pragma once

#include "engine/device/NetworkReachability.h"

namespace engine {

// The device's network state; a desktop run is on a local network until told otherwise.
class Device {
public:
    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void Reset();

private:
    static NetworkReachability& Value();
};

}  // namespace engine
