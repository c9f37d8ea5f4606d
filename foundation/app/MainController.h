#pragma once

#include <memory>

#include "ads/bridge/RkMobileAdImplement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/app/IAdBridgeHolder.h"

// What the scene wires into the start-up object.
struct MainControllerFields {
    // The in-game debug console's object; may be unset.
    engine::WeakRef<engine::GameObject> _inGameDebugObj;
};

// The persistent start-up object: frame and screen settings, the analytics module's start, the
// in-game console switch, and once the remote configuration is done the game's ad bridge and the
// remote values the game reads at start-up.
class MainController : public engine::Component, public IAdBridgeHolder, public MainControllerFields {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float DelayInitPluginSeconds = 1.0f;
    static constexpr const char* VideoBattleLevelKey = "ad_video_battle_level";
    static constexpr const char* InterTypeLevelKey = "level_start_show_inter_type1";

    // The kept instance; none before the boot scene made one.
    static MainController* Instance() { return instance.Get(); }

    void Wire(const MainControllerFields& fields) { static_cast<MainControllerFields&>(*this) = fields; }

    // The PK day from which the battle picker's formal hair option costs a rewarded video.
    int LevelShowVideoAdBattle = -1;

    // The ad bridge; none until the remote configuration is done.
    RkMobileAdImplement* adsController() override { return _adsController.get(); }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    // For a binding in the scene: the ads set to load by hand, then the home scene.
    void ActiveSceneMain();
    void LoadAds() {}
    void LoadMain() {}
    void HandleFirebaseInitDone(bool /*initialized*/) {}

private:
    void HandleSomeDebugTools();
    void InitPluginsAfterRemoteFetchDone();
    void InitAds();
    void DelayInitPlugin();
    void UseDataConfig();

    inline static engine::WeakRef<MainController> instance;
    std::unique_ptr<RkMobileAdImplement> _adsController;
};
