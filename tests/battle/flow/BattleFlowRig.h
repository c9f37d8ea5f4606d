#pragma once

#include <string>
#include <vector>

#include "battle/flow/GameLevelManager.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/flow/TopicBase.h"
#include "battle/stage/CentrePoint.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "foundation/ui/LoadingScreen.h"
#include "foundation/ui/PopupSettingsGamePlay.h"
#include "platform/events/EventRecord.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/battle/flow/FlowFakes.h"
#include "toolkit/analytics/NqAnalytics.h"

// The battle scene "Gameplay" with recording dolls, popups and services around the real flow
// controller, screen hub, level manager, focus point and catwalk triggers (top, bottom, hair and
// shoe, then the end of the catwalk, along negative z). "Main" is an empty home scene.
class BattleFlowRig {
public:
    static constexpr float TopicZ[4] = {-5.0f, -10.0f, -15.0f, -20.0f};
    static constexpr float TargetZ = -25.0f;
    static constexpr float Frame = 0.05f;

    BattleFlowRig();
    ~BattleFlowRig();

    void Load();
    // What the cameras do when the fly-over ends.
    void EndFlyOver();
    // Puts the player's doll at z; the triggers see it on the next frame.
    void WalkTo(float z);
    void Step(float seconds) { engine.StepSeconds(seconds, Frame); }

    std::vector<std::string> Sounds();
    std::vector<std::string> Musics();
    std::vector<platform::EventRecord> Events(const std::string& name) const;
    void UseConfig(bool enableIdolCalling, int levelShowIdolCalling);

    // The stand-ins outlive the scene's components.
    FakePlayerDoll player;
    FakeOpponentDoll rival;
    FakePopupPicker picker;
    FakeLiveStream panel;
    FakeScorePopup score;
    FakeMakePerfect makePerfect;
    FakeSpecialItem specialItem;
    FakeSelector poseSelector;
    FakeSelector attackSelector;
    FakeEndGame endGame;
    FakeHeartProcess heartProcess;
    FakeScreen unlockNewCity;
    FakeUnlockRank unlockRank;
    FakeBannerCity bannerCity;
    FakeScreen idolCalling;
    FakeScreen rewardRanking;
    FakeScreen unlockNewTheme;
    FakeScreen rankProcess;
    FakeAds ads;
    FakeFindOpponent findOpponent;
    FakeAnalyticsHost analyticsHost;
    platform::PlatformDriver driver;

    engine::Engine engine;
    NqToolKit::NqAnalytics* analytics = nullptr;
    FakeAdBridgeHolder* adHolder = nullptr;
    FakeSceneChanger* sceneChanger = nullptr;
    LoadingScreen* loadingOverlay = nullptr;
    PopupSettingsGamePlay* settingsPopup = nullptr;
    GamePlayManager* battle = nullptr;
    GamePlayUI* ui = nullptr;
    GameLevelManager* level = nullptr;
    CentrePoint* centre = nullptr;
    engine::Transform* dollPlayer = nullptr;
    engine::Transform* opponent = nullptr;
    engine::Transform* playerTarget = nullptr;
    engine::Transform* opponentTarget = nullptr;
    engine::GameObject* likeEmoji = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* canvasBackground = nullptr;
    engine::Button* settingsButton = nullptr;

private:
    void StartPersistent();
    void Build();
    void BuildUI();
    void BuildBattle();
    engine::Transform& Point(const std::string& name, float z);
};
