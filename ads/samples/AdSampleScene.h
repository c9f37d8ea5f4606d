#pragma once

#include <string>
#include <vector>

#include "ads/samples/AdSampleLook.h"
#include "ads/samples/AdSampleScript.h"

namespace engine {
class Engine;
}
namespace RkMobileAds {
class NativeAdPanel;
}

namespace NqToolKit {

class NativeAdPanel;
class TestAds;

// The ad module's sample scene over the simulated networks: both native-ad panels, the hand
// controls of the sample and the immediate-mode debug panel. With a script it plays itself.
class AdSampleScene {
public:
    static constexpr const char* NAME = "AdSample";
    static constexpr const char* TOOLKIT_PANEL_PLACEMENT = "native_sample_toolkit";
    static constexpr const char* GAME_PANEL_PLACEMENT = "native_sample_game";

    struct Deps {
        AdSampleLook look;
        // None: a person plays it.
        std::vector<AdSampleScript::Step> script;
    };
    struct Built {
        NativeAdPanel* toolkitPanel;
        RkMobileAds::NativeAdPanel* gamePanel;
        Implementation* sample;
        TestAds* testAds;
        AdSampleScript* script;
    };

    static Built Build(engine::Engine& engine, const Deps& deps);
};

}  // namespace NqToolKit
