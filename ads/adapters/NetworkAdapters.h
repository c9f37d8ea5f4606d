#pragma once

#include "ads/settings/ICustomAds.h"
#include "ads/settings/SupportedAdvertisers.h"

namespace engine {
class GameObject;
}

namespace NqToolKit {

// The adapters of the networks, as the ad front makes them.
class NetworkAdapters {
public:
    // The network's adapter added to the object; none for a network without one.
    static ICustomAds* Make(SupportedAdvertisers network, engine::GameObject& object);
    // Makes the front build its networks' adapters with Make.
    static void Use();
};

}  // namespace NqToolKit
