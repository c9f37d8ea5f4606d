/*
 * Builds the loading overlay and switches it on and off over the game. Build leaves the canvas
 * inactive with its label and icons wired in; Start then sets two looping sequences going, one for
 * the dots and one for the icons. Show and Hide act on a change of state, and the matching banner
 * call follows after BannerDelay, so the ad lags the overlay a little.
 */
#include "foundation/ui/LoadingScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/view/UiView.h"
#include "engine/tween/Tweens.h"
#include "ads/bridge/IAdBridge.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/core/DelayCall.h"
#include "foundation/ui/BattleDimmer.h"
#include "foundation/app/scenes/Widgets.h"

namespace {
constexpr std::size_t LitIcons = 4;
constexpr float kIconSize = 90;
constexpr float kIconStep = 130;
constexpr float kIconsY = -120;
}  // namespace

LoadingScreen& LoadingScreen::Build(engine::Engine& engine) {
    engine::GameObject& canvas = Widgets::Canvas(engine, "LoadingScreen", SortingOrder);
    engine.DontDestroyOnLoad(canvas);
    canvas.AddComponent<engine::UiView>();
    Widgets::Backdrop("Backdrop", canvas.GetTransform(), Widgets::LoadingBackdrop);
    auto& overlay = canvas.AddComponent<LoadingScreen>();
    overlay.loadingText = &Widgets::Line("LoadingText", canvas.GetTransform(), "Loading", {0, 60}, 64,
            engine::Color::White(), Widgets::WideLine);
    for (int index = 0; index < IconCount; ++index) {
        engine::RectTransform& rect = Widgets::Rect("Icon" + std::to_string(index), canvas.GetTransform(),
                {{0, 0}, {kIconSize, kIconSize}});
        // Centres the row on x = 0: with four icons the middle index is 1.5, so steps of 130 put
        // them at -195, -65, 65 and 195. Dividing by 2.0f keeps that half.
        rect.SetAnchoredPosition({(static_cast<float>(index) - (IconCount - 1) / 2.0f) * kIconStep, kIconsY});
        auto& icon = rect.GetGameObject().AddComponent<engine::Image>();
        icon.raycastTarget = false;
        icon.SetPicture(IconOff, {kIconSize, kIconSize});
        overlay.icons.emplace_back(&icon);
        overlay.spritesOn.push_back({IconOn});
        overlay.spritesOff.push_back({IconOff});
    }
    canvas.SetActive(false);
    return overlay;
}

void LoadingScreen::Start() {
    SetText("Loading");
    StartDots();
    StartIcons();
}

void LoadingScreen::StartDots() {
    _dotTweenText = engine::Tweens::CreateSequence(*this);
    // At the default interval a pass shows one, two and three dots for 0.5 seconds each, 1.5
    // seconds in total. The callbacks keep a pointer to a string literal, which stays valid after
    // this loop ends.
    for (const char* dots : {".", "..", "..."}) {
        _dotTweenText->AppendCallback([this, dots] { SetText(_originalText + dots); });
        _dotTweenText->AppendInterval(dotInterval);
    }
    _dotTweenText->SetLoops(-1);
}

void LoadingScreen::StartIcons() {
    _dotTweenIcon = engine::Tweens::CreateSequence(*this);
    _dotTweenIcon->AppendCallback([this] { SetAllIconsOff(); });
    _dotTweenIcon->AppendInterval(dotIntervalIcon);
    // A pass is one dark step and four lit ones, 1.0 second at the default 0.2. Icons lit earlier
    // stay lit until the next pass turns the row off.
    for (std::size_t index = 0; index < LitIcons; ++index) {
        _dotTweenIcon->AppendCallback([this, index] { LightIcon(index); });
        _dotTweenIcon->AppendInterval(dotIntervalIcon);
    }
    _dotTweenIcon->SetLoops(-1);
}

void LoadingScreen::SetText(const std::string& text) const {
    if (engine::Label* label = loadingText.Get()) label->SetText(text);
}

void LoadingScreen::SetAllIconsOff() const {
    for (std::size_t index = 0; index < icons.size() && index < spritesOff.size(); ++index) {
        if (engine::Image* icon = icons[index].Get()) icon->SetPicture(spritesOff[index].name);
    }
}

void LoadingScreen::LightIcon(std::size_t index) const {
    // The lists are public and may be shorter than LitIcons; an index past either end is skipped.
    if (index >= icons.size() || index >= spritesOn.size()) return;
    if (engine::Image* icon = icons[index].Get()) icon->SetPicture(spritesOn[index].name);
}

void LoadingScreen::Show(bool usingBG) {
    if (IsShowing()) return;
    if (usingBG) BattleDimmer::SwitchOn();
    ShowViewOnly();
    HideBannerLater();
}

void LoadingScreen::Hide() {
    // Comes before the check, so the dimmer call is made even when the overlay is not showing.
    BattleDimmer::SwitchOffInBattle();
    if (!IsShowing()) return;
    HideViewOnly();
    ShowBannerLater();
}

// The bridge is looked up when the call is due: it may not exist yet at start-up.
void LoadingScreen::HideBannerLater() {
    DelayCall::Call(BannerDelay, [] {
        if (IAdBridge* bridge = IAdBridgeHolder::FindBridge()) bridge->HideBanner();
    });
}

void LoadingScreen::ShowBannerLater() {
    DelayCall::Call(BannerDelay, [] {
        if (IAdBridge* bridge = IAdBridgeHolder::FindBridge()) bridge->ShowBanner();
    });
}
