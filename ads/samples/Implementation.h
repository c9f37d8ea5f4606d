#pragma once

#include <string>

#include "ads/bridge/AdAnalyticsForwarding.h"
#include "ads/settings/AdPaidData.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

class Advertisements;

namespace engine {
class Transform;
}

namespace NqToolKit {

// The sample scene's hand controls for the ads: starts the analytics module and then the ad front,
// counts the coins paid by completed rewarded videos and forwards every ad event to analytics.
class Implementation : public engine::Component {
public:
    static constexpr int REWARD_COINS = 100;
    static constexpr const char* REWARDED_PLACEMENT = "test";
    static constexpr const char* APP_OPEN_PLACEMENT = "aoa_resume";
    static constexpr const char* RUNTIME_CONFIG_KEY = "runtime_config";

    int coins = 0;
    engine::WeakRef<engine::Label> coinsText;
    engine::WeakRef<engine::Button> intersttialButton;
    engine::WeakRef<engine::Button> rewardedButton;
    engine::WeakRef<engine::Button> appOpenButton;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShawBanner();
    void HideBanner();
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowAppOpen();
    void CompleteMethod(bool completed);
    void HandlePaidImpress(const std::string& platform, const std::string& adType, const AdPaidData& paidData);

    // Where the controls sit, in canvas units of the parent.
    struct Look {
        engine::Vector2 coinsPosition{0, -620};
        engine::Vector2 buttonSize{320, 100};
        float firstRowY = -740;
        float rowStep = 120;
        float columnStep = 340;
        int fontSize = 34;
        engine::Color ink{0.2f, 0.1f, 0.3f};
        engine::Color buttonFill{0.45f, 0.25f, 0.6f};
    };
    // The coin label and the five buttons, each bound to its handler.
    static Implementation& Build(engine::Transform& parent, const Look& look);

private:
    void ShowCoins();
    void SubscribeForwarding(Advertisements& front);

    engine::WeakRef<Advertisements> front_;
    AdAnalyticsForwarding::Subscriptions forwarding_;
    int paidListener_ = -1;
};

}  // namespace NqToolKit
