/*
 * Stages the idol's incoming call and turns either answer into the start of the walk. Show sets
 * the phone shaking, puts the avatar on it and fills in the theme and a random caller name, then
 * hooks both buttons to Answer. Answer swaps the call for the player and the live-stream panel and
 * records in the battle whether support was won. Build must run first, since Show and Answer work
 * on the weak references it fills, and skip those that are empty.
 */
#include "battle/popups/PopupIdolCalling.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"

void PopupIdolCalling::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    if (PhoneShake* shaking = phone.Get()) shaking->StartShake();
    // A duration of 0 places the avatar on the phone at once, without a tween.
    if (engine::Transform* call = positionCall.Get()) SetAvatarPosition(*call, 0.0f);
    AssetsManager::PlaySound2D("notificationSfx");
    if (engine::Label* theme = themeTMP.Get()) theme->SetText(EnumName(ConfigGame::themeItemType));
    if (engine::Label* name = nameTMP.Get(); name && AssetsManager::HasInstance()) {
        const auto& bots = AssetsManager::Instance().botsName;
        // With no names loaded, the label keeps the text it already has, which Build leaves blank.
        if (!bots.empty()) name->SetText(bots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bots.size())))]);
    }
    // The button and video callbacks can run after the popup is destroyed, so they hold it weakly
    // and do nothing once it is gone.
    engine::WeakRef<PopupIdolCalling> self(this);
    if (engine::Button* ads = adsButton.Get()) {
        ads->AddListener([self] {
            // Only a rewarded video counts as accepting; the click by itself leaves the call open.
            BattleServices::ShowRewarded(VideoPlacement, [self] {
                if (PopupIdolCalling* popup = self.Get()) popup->Answer(true);
            });
        });
    }
    if (engine::Button* close = closeButton.Get()) {
        close->AddListener([self] {
            if (PopupIdolCalling* popup = self.Get()) popup->Answer(false);
        });
    }
}

void PopupIdolCalling::Answer(bool accepted) {
    GamePlayManager* battle = GamePlayManager::Instance();
    GamePlayUI* ui = GamePlayManager::Hub();
    if (ui) ui->InactiveCanvasBackground();
    HideView();
    if (battle) battle->Player().Active();
    if (ui) ui->ShowPanelLiveStream();
    // The answer is written both ways, so declining also clears a support flag set earlier.
    if (battle) battle->applyIdolSupport = accepted;
    // The empty callback means nothing waits for this ad; the walk has already been set up above.
    BattleServices::ShowInterstitial(ClosePlacement, [] {});
}

// The frame is re-parented first, so the zero local position, snapped or tweened to, means the
// centre of the new parent. A duration of zero or less snaps; 0.5 would slide there linearly in
// half a second.
void PopupIdolCalling::SetAvatarPosition(engine::Transform& position, float duration) {
    engine::Transform* frame = frameAvatar.Get();
    if (!frame) return;
    frame->SetParent(&position);
    if (duration <= 0.0f) {
        frame->SetLocalPosition({});
        return;
    }
    engine::Tweens::LocalMove(*frame, {}, duration)->SetEase(engine::Ease::Linear);
}

void PopupIdolCalling::ActiveHelp(bool active) {
    for (const auto& help : gameObjectsHelp) {
        if (engine::GameObject* object = help.Get()) object->SetActive(active);
    }
}

PopupIdolCalling& PopupIdolCalling::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupIdolCalling>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{}, L::CardSize}, L::Card);
    engine::Transform& root = card.GetTransform();
    Widgets::Line("Title", root, "Incoming call", {0, 440}, L::TitleFont, L::Ink);
    engine::Image& phone = Widgets::Panel("Phone", root, {{0, 120}, {260, 420}}, L::Quiet, "Phone");
    popup.phone = &phone.GetGameObject().AddComponent<PhoneShake>();
    popup.positionCall = &Widgets::Rect("PositionCall", phone.GetTransform(), {{0, 60}, {200, 200}});
    popup.positionHelp = &Widgets::Rect("PositionHelp", root, {{-300, 300}, {200, 200}});
    // The frame is built inside positionCall, so that reference has to be set before this line.
    popup.frameAvatar = &Widgets::Panel("FrameAvatar", *popup.positionCall, {{}, {180, 180}}, L::Gold,
            "IdolAvatar").GetTransform();
    popup.nameTMP = &Widgets::Line("Name", root, "", {0, -160}, L::BodyFont, L::Ink);
    popup.themeTMP = &Widgets::Line("Theme", root, "", {0, -240}, L::BodyFont, L::Ink);
    engine::Label& help = Widgets::Line("TextHelp", root, "The idol points at the best outfit", {0, -320}, 36, L::Ink);
    popup.textHelp = &help;
    popup.gameObjectsHelp.emplace_back(&help.GetGameObject());
    popup.adsButton = &Widgets::VideoButton("AdsButton", root, {{170, -440}, L::SmallButton}, L::Video, "Accept");
    popup.closeButton = &Widgets::PaddedButton("CloseButton", root, {{-170, -440}, L::SmallButton}, L::Quiet,
            "Decline");
    screen.SetActive(false);
    return popup;
}
