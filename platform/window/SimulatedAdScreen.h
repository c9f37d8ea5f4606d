#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "platform/window/SimulatedAdScreenLayout.h"

namespace platform {

class SimulatedAppLovinSdk;
class SimulatedBannerView;
class SimulatedFullScreenAd;
class SimulatedMobileAds;

// What the simulated networks put on the screen while a person plays in the window: the full-screen ad
// on screen covers the game until the player closes it (a rewarded one only once its countdown has run
// out), each banner on screen is drawn at its position and size, and a shown consent form waits for the
// player's answer. Headless runs do without it: the networks answer as their scripts say.
class SimulatedAdScreen : public engine::Component {
public:
    static constexpr float kRewardedSeconds = 5.0f;

    // Lets the player close the simulated networks' ads and answer their consent form, and shows them.
    static SimulatedAdScreen& Install(engine::Engine& engine);

    void SetLayout(SimulatedAdScreenLayout layout);
    void Update() override;

    // Whether the close button takes a tap now.
    bool CanClose() const;

private:
    enum class Network { None, First, Second };
    void ShowFullScreen(SimulatedMobileAds* first, SimulatedAppLovinSdk* second);
    void ShowBanners(SimulatedMobileAds* first, SimulatedAppLovinSdk* second);
    void ShowConsent();
    void Close();
    // Which ad is on screen: its network and, within it, what tells one show from the next.
    struct Shown {
        Network network = Network::None;
        std::uintptr_t id = 0;
        bool operator==(const Shown&) const = default;
    };
    void Cover(Shown shown, const std::string& network, const std::string& kind, bool rewarded);

    SimulatedAdScreenLayout layout_;
    Shown shown_;
    bool rewarded_ = false;
    float watched_ = 0.0f;
};

}  // namespace platform
