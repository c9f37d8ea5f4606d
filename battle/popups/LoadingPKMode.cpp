/*
 * Stages the search for an opponent and bridges the load of the battle scene. Show starts a chain
 * of delayed calls: the intro, then the rolling names, then the fixed name and the scene load. The
 * rolling is display only, as the real name is drawn before it starts. Hide plays the end
 * animation and hands over to Finish, which brings the banner, runs the callback and deactivates
 * the screen.
 */
#include "battle/popups/LoadingPKMode.h"

#include "battle/popups/FindOpponentServices.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/CONST.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/DelayCall.h"
#include "foundation/save/DataManager.h"

namespace {

constexpr const char* FunnelFindEnemy = "find_enemy_screen";

}  // namespace

IFindOpponentServices& LoadingPKMode::Services() const {
    return services ? *services : FindOpponentServices::Shared();
}

void LoadingPKMode::Show(bool usingBG) {
    Services().Funnel(FunnelFindEnemy);
    // Copied afresh at each Show, and left empty without a catalogue, which AfterIntro and the
    // roll both allow for.
    _name = AssetsManager::HasInstance() ? AssetsManager::Instance().botsName : std::vector<std::string>{};
    Services().HideBanner();
    BaseUI::Show(usingBG);
    if (playerName) playerName->SetText(DataManager::Instance().UserData.PlayerName());
    if (skeleton && skeleton->GetAnimationState()) skeleton->GetAnimationState()->SetAnimation(0, starAnimation, false);
    DelayCall::Call(*this, RollDelay, [this] { AfterIntro(); });
}

void LoadingPKMode::AfterIntro() {
    if (!randomOpponent) {
        // Restores the default, so a rematch request lasts for one Show. The stored opponent name
        // is left alone and the scene loads without a roll.
        randomOpponent = true;
        ISceneChanger::Load(CONST::GAMEPLAY);
        return;
    }
    if (_name.empty()) {
        engine::Log::Error("LoadingPKMode: no bot names; the opponent keeps the name '" + ConfigGame::opponentName + "'");
    } else {
        // Stored before the roll begins, so whatever name the roll shows last, FixOpponent puts
        // this one on the label.
        ConfigGame::opponentName = DrawName();
    }
    // Must be cleared before CallUpdate, which returns at once while the flag is set.
    _breakCustomUpdate = false;
    CallUpdate();
    DelayCall::Call(*this, duration, [this] { FixOpponent(); });
}

void LoadingPKMode::FixOpponent() {
    if (_breakCustomUpdate) return;
    // Stops the roll: a step already scheduled still fires, but neither changes the name nor
    // schedules another.
    _breakCustomUpdate = true;
    if (opponentName) opponentName->SetText(ConfigGame::opponentName);
    ISceneChanger::Load(CONST::GAMEPLAY);
}

void LoadingPKMode::CallUpdate() {
    if (_breakCustomUpdate) return;
    // Each step schedules the next. At 0.05 s a step and a duration of 1 s, about 20 names go by.
    DelayCall::Call(*this, RollStep, [this] {
        UpdateCustom();
        CallUpdate();
    });
}

void LoadingPKMode::UpdateCustom() {
    if (_breakCustomUpdate || _name.empty()) return;
    if (opponentName) opponentName->SetText(DrawName());
}

std::string LoadingPKMode::DrawName() const {
    if (_name.empty()) return {};
    return _name[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_name.size())))];
}

void LoadingPKMode::Hide() { Hide(nullptr); }

void LoadingPKMode::Hide(std::function<void()> callback) {
    engine::AnimationState* state = skeleton ? skeleton->GetAnimationState() : nullptr;
    // Queued behind the current animation on track 0, so an intro still playing is not cut off.
    auto entry = state ? state->AddAnimation(0, endAnimation, false, 0.0f) : nullptr;
    if (!entry) {
        // Without the end animation the screen still has to give way.
        Finish(callback);
        return;
    }
    // The animation may complete after the screen is destroyed, in which case neither the banner
    // nor the callback runs.
    engine::WeakRef<LoadingPKMode> self(this);
    entry->OnComplete.Add([self, callback](engine::TrackEntry&) {
        if (LoadingPKMode* screen = self.Get()) screen->Finish(callback);
    });
}

void LoadingPKMode::Finish(const std::function<void()>& callback) {
    Services().ShowBannerCollap();
    if (callback) callback();
    // Comes last, so the callback still finds the screen active.
    Inactive();
}

LoadingPKMode& LoadingPKMode::Build(engine::Engine& engine) {
    using L = GameplayLook;
    engine::GameObject& canvas = Widgets::Canvas(engine, "LoadingPKMode", SortingOrder);
    // The screen itself starts the scene load and is hidden afterwards, so it has to survive the
    // change of scene.
    engine.DontDestroyOnLoad(canvas);
    canvas.AddComponent<engine::UiView>();
    engine::Transform& root = canvas.GetTransform();
    Widgets::Backdrop("Backdrop", root, {0.3f, 0.12f, 0.35f});
    auto& screen = canvas.AddComponent<LoadingPKMode>();
    screen.playerAvatar = &Widgets::Panel("PlayerAvatar", root, {{-250, 300}, {300, 300}}, L::Apply, "PlayerAvatar");
    screen.opponentAvatar = &Widgets::Panel("OpponentAvatar", root, {{250, 300}, {300, 300}}, L::Video,
            "OpponentAvatar");
    screen.playerName = &Widgets::Line("PlayerName", root, "", {-250, 90}, L::BodyFont, L::ButtonText);
    screen.opponentName = &Widgets::Line("OpponentName", root, "", {250, 90}, L::BodyFont, L::ButtonText);
    auto& skeleton = Widgets::Rect("Versus", root,
            {{0, -300}, {600, 600}}).GetGameObject().AddComponent<engine::SkeletonGraphic>();
    skeleton.Initialize(SkeletonPath);
    screen.skeleton = &skeleton;
    screen.starAnimation = "Start";
    screen.endAnimation = "End";
    canvas.SetActive(false);
    return screen;
}
