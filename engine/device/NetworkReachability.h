#pragma once

namespace engine {

// How the device reaches the network, as the platform reports it.
enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

}  // namespace engine
