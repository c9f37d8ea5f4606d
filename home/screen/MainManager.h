#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

class PopupSeriesPK;
namespace HomeScreen {
class Tutorial;
}
namespace SelfCare {
class TutorialSelfCare;
}

// What the home scene gives its manager.
struct MainManagerFields {
    engine::WeakRef<engine::Button> playBtn, duetBtn, competitionBtn, selfCareBtn, taskBtn, questBtn, shopBtn;
    engine::WeakRef<engine::GameObject> selfCareGroup;
    engine::WeakRef<engine::GameObject> cheat;
    engine::WeakRef<PopupSeriesPK> popupSeriesPk;
    engine::WeakRef<HomeScreen::Tutorial> tutorial;
    engine::WeakRef<SelfCare::TutorialSelfCare> tutorialSelfCare;
};

// The home hub: resets the day's upgrade counts, starts the home music, leads into the PK battle
// through the find-opponent screen and into the makeover once two battles are won, and starts the
// first-run PK tutorial.
class MainManager : public engine::Component, public MainManagerFields {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char* GateToast = "Win 2 Battle to open this feature!";
    static constexpr const char* ComingSoonToast = "Coming soon...";
    static constexpr float OverlaySeconds = 1.2f;
    static constexpr float MakeoverLoadDelay = 0.5f;
    static constexpr float MakeoverOverlaySeconds = 1.0f;

    // The local time the daily reset compares with.
    Clock clock = [] { return std::chrono::system_clock::now(); };

    void Wire(const MainManagerFields& fields) { static_cast<MainManagerFields&>(*this) = fields; }

    void OnCreate() override;
    void Start() override { Setup(); }

    void ResetNewDay();
    void Setup();
    void Loading();
    void LoadScene();
    void InactivePopup();
    void ComingSoon();
    void OnPlayClick();
    void OnSelfCareClick();

    // Whether the stored last login lies on another local day than now (an unreadable one does).
    bool IsNewDay() const;

private:
    void PlayHomeMusic();
    void PrepareSeriesPicker();
    void PulsePlayButton();
    void StartFirstRunTutorial();
    static void Hide(const engine::WeakRef<engine::Button>& button);
    std::chrono::local_seconds LocalNow() const;

    engine::TweenHandle _pulse;
};
