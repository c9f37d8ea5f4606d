#pragma once

#include <string>

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"
#include "foundation/ui/SettingSwitches.h"

// The in-game settings popup: the sound, music and vibration switches, the policy page, the app's
// version, and a way home from the current mode. The game stands still while it is open.
class PopupSettingsGamePlay : public BaseUI, public SettingSwitches {
public:
    static constexpr const char* OpenEvent = "home_setting";
    static constexpr const char* HomePlacement = "inter_home";
    static constexpr const char* HomeScene = "Main";
    static constexpr const char* MakeoverScene = "SelfCare";
    static constexpr float LoadHomeDelay = 0.5f;
    static constexpr float HideLoadingDelay = 2.0f;
    static constexpr float ViewSeconds = 0.2f;

    // The popup laid out under the parent, hidden, its view on real time (the game stands still while it
    // is open).
    static PopupSettingsGamePlay& Build(engine::Transform& parent);

    engine::WeakRef<engine::Button> btnClose;
    engine::WeakRef<engine::Button> btnHome;
    engine::WeakRef<engine::Button> btnPolicy;
    engine::WeakRef<engine::Label> versionText;
    // Not used: the policy page comes from the toolkit.
    std::string privacyURL;

    void Start() override;

    void Show(bool usingBG) override;
    // After the closing interstitial the popup hides and the game goes on.
    void Hide() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    void TogglePolicy();
    void UpdateButtons();
    // Run once the home interstitial is over.
    void LoadHomeScene();

private:
    void OnCloseClicked();
    void OnHomeClicked();
    static void EndMakeoverLevel();
};
