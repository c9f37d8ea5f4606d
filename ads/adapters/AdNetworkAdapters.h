#pragma once

#include "ads/settings/ICustomAds.h"
#include "ads/settings/SupportedAdvertisers.h"

namespace engine {
class GameObject;
}

namespace NqToolKit {

// Makes the adapter component of each ad network for the front.
class AdNetworkAdapters {
public:
    // Adds the network's adapter to the object; none for a network without one.
    static ICustomAds* Create(SupportedAdvertisers advertiser, engine::GameObject& object);
    // Makes these the adapters the front builds.
    static void Install();
};

}  // namespace NqToolKit
