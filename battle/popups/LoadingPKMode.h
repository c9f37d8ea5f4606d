#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/flow/IFindOpponentScreen.h"
#include "battle/popups/IFindOpponentServices.h"
#include "engine/core/WeakRef.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"

namespace engine {
class Engine;
}

// The find-opponent screen before every PK battle: the player's name, an intro animation, the
// opponent's name rolled through the bot names and fixed, then the battle scene. It lives across
// scene loads and gives way to the collapsible banner once the battle is set up.
class LoadingPKMode : public BaseUI, public IFindOpponentScreen {
public:
    static constexpr float RollDelay = 1.0f;
    static constexpr float RollStep = 0.05f;
    // Above the game's screens, below the loading overlay.
    static constexpr int SortingOrder = 900;
    static constexpr const char* SkeletonPath = "Skeleton/LoadingPK";

    engine::WeakRef<engine::Image> playerAvatar;
    engine::WeakRef<engine::Image> opponentAvatar;
    engine::WeakRef<engine::Label> playerName;
    engine::WeakRef<engine::Label> opponentName;
    engine::WeakRef<engine::SkeletonGraphic> skeleton;
    std::string starAnimation;
    std::string endAnimation;
    float duration = 1.0f;
    // A one-shot request read by the next Show: false fights the same opponent again.
    bool randomOpponent = true;
    // The funnel and banners; the game's own when none is given. Not owned.
    IFindOpponentServices* services = nullptr;

    void Show(bool usingBG) override;
    void Hide() override;
    // As Hide, running the callback between the banner and the deactivation.
    void Hide(std::function<void()> callback);
    void CallUpdate();
    void UpdateCustom();

    void HideView() override { BaseUI::HideView(); }
    void Active() override { BaseUI::Active(); }
    void SetRandomOpponent(bool value) override { randomOpponent = value; }
    bool IsActive() const override { return GetGameObject().ActiveSelf(); }
    bool IsRolling() const { return !_breakCustomUpdate; }

    // The persistent screen on its own canvas, hidden.
    static LoadingPKMode& Build(engine::Engine& engine);

private:
    IFindOpponentServices& Services() const;
    void AfterIntro();
    void FixOpponent();
    void Finish(const std::function<void()>& callback);
    // A uniform pick from the names to roll; empty when there are none.
    std::string DrawName() const;

    bool _breakCustomUpdate = true;
    std::vector<std::string> _name;
};
