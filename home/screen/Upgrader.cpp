/*
 * Sells body and face upgrades for coins or a rewarded video and leads the makeover tutorial
 * through them. OnCreate takes the curves and texts from the assets and binds the buttons; Start
 * shows the tutorial step the save calls for and draws both tracks. A purchase runs its tutorial
 * hook, checks the coins, raises the saved level, pays, plays the effects and redraws. Price and
 * percent both follow from the saved level. _faceSpotlightOnCoins records which face button the
 * spotlight went to, so that a redraw can move it when the coins change.
 */
#include "home/screen/Upgrader.h"

#include "battle/progression/GameCalls.h"
#include "engine/log/Log.h"
#include "engine/math/Saturating.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/EffectTMPUIPool.h"
#include "foundation/core/MyFunc.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/ui/ButtonBinding.h"
#include "home/screen/PopupInfoUpgrade.h"
#include "home/screen/SelfCareEffectDoll.h"
#include "home/screen/TutorialSelfCare.h"

namespace HomeScreen {

namespace {
void SetText(const engine::WeakRef<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.Get()) shown->SetText(text);
}
void SetShown(const engine::WeakRef<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}
bool TutorialDue() { return DataManager::Instance().IsShowSelfCareTutorial(); }
}  // namespace

void Upgrader::OnCreate() {
    // Without the assets the curves and text lists keep their initial values; an empty text list
    // is handled in FloatText.
    if (AssetsManager::HasInstance()) {
        AssetsManager& assets = AssetsManager::Instance();
        _upgradeBodyData = assets.upgradeBodyData;
        _skinCareData = assets.skincareData;
        _bodyTexts = assets.textUpgradeEffectData.bodyTexts;
        _faceTexts = assets.textUpgradeEffectData.faceTexts;
    }
    BindButtons();
}

void Upgrader::BindButtons() {
    ButtonBinding::Bind(upgradeBodyBtn, *this, &Upgrader::BodyClick);
    ButtonBinding::Bind(skinCareBtn, *this, &Upgrader::FaceClick);
    ButtonBinding::Bind(upgradeBodyAdsBtn, *this, &Upgrader::BodyVideo);
    ButtonBinding::Bind(skinCareAdsBtn, *this, &Upgrader::FaceVideo);
    ButtonBinding::Bind(upgradeBodyGroup, *this, &Upgrader::BodyGroupClick);
    ButtonBinding::Bind(skinCareGroupBtn, *this, &Upgrader::FaceGroupClick);
    ButtonBinding::Bind(infoButton, *this, &Upgrader::ShowInfo);
}

void Upgrader::BodyClick() { UpgradeBody(false); }
void Upgrader::FaceClick() { SkinCare(false); }

void Upgrader::BodyVideo() {
    // The upgrade waits for the reward callback, and passing true skips both the coin check and
    // the payment. The weak reference covers a panel destroyed while the video plays.
    GameCalls::Rewarded("video_upgrade_body", [self = engine::WeakRef<Upgrader>(this)] {
        if (Upgrader* panel = self.Get()) panel->UpgradeBody(true);
    });
}

void Upgrader::FaceVideo() {
    GameCalls::Rewarded("video_self_care", [self = engine::WeakRef<Upgrader>(this)] {
        if (Upgrader* panel = self.Get()) panel->SkinCare(true);
    });
}

// A tap on the track's area makes the same choice as ShowTrack makes for its buttons, so it acts
// like whichever button is visible.
void Upgrader::BodyGroupClick() {
    if (ResourcesManager::CanPay(BodyPrice())) UpgradeBody(false);
    else BodyVideo();
}

void Upgrader::FaceGroupClick() {
    if (ResourcesManager::CanPay(FacePrice())) SkinCare(false);
    else FaceVideo();
}

void Upgrader::ShowInfo() {
    GameCalls::Click();
    if (PopupInfoUpgrade* popup = popupInfoUpgrade.Get()) popup->Show(false);
}

// The body track is priced by the heart level and the face track by the experience level; the
// upgrade counts are separate and serve the event names.
std::int64_t Upgrader::BodyPrice() const {
    return _upgradeBodyData.GetIncreaseCoin(PlayerPrefsData::HeartPercentAdditionalLevel());
}

std::int64_t Upgrader::FacePrice() const { return _skinCareData.GetIncreaseCoin(PlayerPrefsData::ExpPercentAdditionalLevel()); }

// A missing button gives null, on which the spotlight routine ends before switching the overlay
// on.
engine::RectTransform* Upgrader::RectOf(const engine::WeakRef<engine::Button>& button) {
    return button ? dynamic_cast<engine::RectTransform*>(&button->GetTransform()) : nullptr;
}

// The spotlight goes on the button the track shows: the coin button, or the video button when the
// coins fall short, so the hole never lies on a hidden button. A video may never be ready, so over a
// video button the overlay only dims and the rest of the home stays usable.
void Upgrader::SpotlightTrack(SelfCare::TutorialSelfCare& spotlight, std::int64_t price,
                              const engine::WeakRef<engine::Button>& coinButton,
                              const engine::WeakRef<engine::Button>& videoButton) {
    // Asked once, so the chosen button, the blocking and the recorded state agree with each other.
    const bool coins = ResourcesManager::CanPay(price);
    spotlight.ShowTutorial(RectOf(coins ? coinButton : videoButton));
    spotlight.SetBlocking(coins);
    // Cleared first, so a spotlight on the body track leaves no record and FollowFaceTrack stays
    // idle.
    _faceSpotlightOnCoins.reset();
    if (coinButton == skinCareBtn) _faceSpotlightOnCoins = coins;
}

// The body step's hook moves the spotlight to the face before the body is paid for: when that payment
// leaves too few coins for the face, the coin button it went to is hidden, and the spotlight would
// block the home around a button nobody can see. It follows the track to its video button instead.
void Upgrader::FollowFaceTrack() {
    // Say the face costs 80 and the player has 100 coins: the record is true. A body upgrade for
    // 50 leaves 50, CanPay turns false, and the spotlight moves to the video button.
    // SpotlightTrack then records false, so the next redraw finds no difference and stops here.
    if (!_faceSpotlightOnCoins || *_faceSpotlightOnCoins == ResourcesManager::CanPay(FacePrice())) return;
    if (!TutorialDue() || PlayerPrefsData::TutorialSkinCareFinished()) return;
    if (SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get()) {
        SpotlightTrack(*spotlight, FacePrice(), skinCareBtn, skinCareAdsBtn);
    }
}

// Needs OnCreate to have run, because both the tutorial step and the redraw compute prices from
// the curves.
void Upgrader::Start() {
    if (TutorialDue()) {
        GameCalls::Event("tutorial_begin", "tutorial_mode", std::string("makeover"));
        ShowFirstTutorialStep();
    }
    UpdateStatusButton();
}

// Picks up at the first step whose flag is unset: with the body finished and the face not, a new
// start goes straight to step 2.
void Upgrader::ShowFirstTutorialStep() {
    SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get();
    if (!PlayerPrefsData::TutorialBodyFinished()) {
        GameCalls::Event("tutorial_progress", "tutorial_step", 1);
        if (spotlight) {
            spotlight->SetChatBody(bodyChatPosition.Get());
            // SetChatBody does its placing after a delay, while this call switches the bubble on
            // at once.
            spotlight->ChatBodyActive(true);
            SpotlightTrack(*spotlight, BodyPrice(), upgradeBodyBtn, upgradeBodyAdsBtn);
        }
    } else if (!PlayerPrefsData::TutorialSkinCareFinished()) {
        ToSkinCareStep();
    } else if (!PlayerPrefsData::TutorialClickSelfCareFinished()) {
        GameCalls::Event("tutorial_progress", "tutorial_step", 4);
        GameCalls::Event("tutorial_complete");
        if (spotlight) {
            spotlight->ShowTutorial(RectOf(selfCareBtn));
            spotlight->SetBlocking(true);
        }
        // This step is finished by being shown, not by a tap, so the branch is not taken again.
        PlayerPrefsData::SetTutorialClickSelfCareFinished(true);
        PlayerPrefsData::SetTutorialSelfCareFinished(true);
    }
}

// Reached both from Start, when a save resumes here, and from the body hook, so it also hides the
// body bubble, which may still be up.
void Upgrader::ToSkinCareStep() {
    GameCalls::Event("tutorial_progress", "tutorial_step", 2);
    if (SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get()) {
        spotlight->SetChatSkinCare(skinCareChatPosition.Get());
        spotlight->ChatBodyActive(false);
        spotlight->ChatSkinCareActive(true);
        SpotlightTrack(*spotlight, FacePrice(), skinCareBtn, skinCareAdsBtn);
    }
}

// Runs before the body is paid for, so the face spotlight is chosen by the coins held at that
// moment; the redraw at the end of UpgradeBody corrects it through FollowFaceTrack.
void Upgrader::BodyTutorialHook() {
    if (!TutorialDue()) return;
    if (!PlayerPrefsData::TutorialSkinCareFinished()) ToSkinCareStep();
    if (!PlayerPrefsData::TutorialBodyFinished()) PlayerPrefsData::SetTutorialBodyFinished(true);
}

// The first face upgrade passes through both conditions in one call: it closes the face step as
// step 3, then moves on to step 4.
void Upgrader::SkinCareTutorialHook() {
    if (!TutorialDue()) return;
    SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get();
    if (!PlayerPrefsData::TutorialSkinCareFinished()) {
        if (spotlight) spotlight->ChatSkinCareActive(false);
        PlayerPrefsData::SetTutorialSkinCareFinished(true);
        GameCalls::Event("tutorial_progress", "tutorial_step", 3);
    }
    if (!PlayerPrefsData::TutorialClickSelfCareFinished()) ToMakeoverStep();
}

void Upgrader::ToMakeoverStep() {
    // The spotlight is leaving the face track, so later redraws must not pull it back to a face
    // button.
    _faceSpotlightOnCoins.reset();
    PlayerPrefsData::SetUnlockedSelfCare(false);
    GameCalls::Event("tutorial_progress", "tutorial_step", 4);
    GameCalls::Event("tutorial_complete");
    PlayerPrefsData::SetTutorialClickSelfCareFinished(true);
    PlayerPrefsData::SetTutorialSelfCareFinished(true);
    if (SelfCare::TutorialSelfCare* spotlight = tutorialSelfCare.Get()) {
        spotlight->ShowTutorial(RectOf(selfCareBtn));
        spotlight->SetBlocking(true);
    }
}

void Upgrader::UpgradeBody(bool ads) {
    BodyTutorialHook();
    // Must be read before the level goes up: an upgrade from level 3 to 4 costs the price of level
    // 3, and reading it later would charge that of level 4.
    const std::int64_t price = BodyPrice();
    if (!ads && !ResourcesManager::CanPay(price)) {
        GameCalls::Toast(NotEnoughCoins);
        return;
    }
    // The saturating add keeps a counter at its largest value instead of overflowing.
    const int count = engine::Saturating::Add(PlayerPrefsData::UpgradeBodyCount(), 1);
    PlayerPrefsData::SetUpgradeBodyCount(count);
    PlayerPrefsData::SetHeartPercentAdditionalLevel(engine::Saturating::Add(PlayerPrefsData::HeartPercentAdditionalLevel(), 1));
    GameCalls::Event("makeover_body_up_" + std::to_string(count));
    // Paid before UpdateStatusButton, so the buttons of both tracks are chosen by the coins that
    // are left.
    if (!ads) ResourcesManager::TrySpendCoin(price);
    if (SelfCare::SelfCareEffectDoll* effects = selfCareEffectDoll.Get()) effects->PlayBodyFx();
    FloatText(_bodyTexts, bodyPosition);
    UpdateStatusButton();
}

// Follows the same order as UpgradeBody, on the face track's price, counter and level: hook,
// price, check, level, payment, effects, redraw.
void Upgrader::SkinCare(bool ads) {
    SkinCareTutorialHook();
    const std::int64_t price = FacePrice();
    if (!ads && !ResourcesManager::CanPay(price)) {
        GameCalls::Toast(NotEnoughCoins);
        return;
    }
    const int count = engine::Saturating::Add(PlayerPrefsData::SkinCareCount(), 1);
    PlayerPrefsData::SetSkinCareCount(count);
    PlayerPrefsData::SetExpPercentAdditionalLevel(engine::Saturating::Add(PlayerPrefsData::ExpPercentAdditionalLevel(), 1));
    GameCalls::Event("makeover_face_up" + std::to_string(count));
    if (!ads) ResourcesManager::TrySpendCoin(price);
    if (SelfCare::SelfCareEffectDoll* effects = selfCareEffectDoll.Get()) effects->PlaySkinCareFx();
    FloatText(_faceTexts, facePosition);
    UpdateStatusButton();
}

void Upgrader::FloatText(const std::vector<std::string>& texts, const engine::WeakRef<engine::Transform>& from) {
    // An empty list has no index to pick, so it must be ruled out before the random choice.
    if (texts.empty()) {
        engine::Log::Warning("[Upgrader] No floating texts for the upgrade");
        return;
    }
    engine::Transform* origin = from.Get();
    if (!origin || !EffectTMPUIPool::HasInstance()) return;
    const std::string& text = texts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(texts.size())))];
    EffectTMPUIPool::Instance().Spawn(*origin, text);
}

void Upgrader::ShowTrack(const engine::WeakRef<engine::Label>& price, const engine::WeakRef<engine::Label>& percent,
                         const engine::WeakRef<engine::Label>& level, const engine::WeakRef<engine::Button>& coinButton,
                         const engine::WeakRef<engine::Button>& videoButton, const SelfCareData& curve, int trackLevel) {
    // One level feeds all of the track's texts, so they cannot disagree. A cost of 150 at level 3
    // reads "150 <sprite name=coin>" and "Level 3"; the tag stands for the coin picture within the
    // text.
    const std::int64_t cost = curve.GetIncreaseCoin(trackLevel);
    SetText(price, std::to_string(cost) + " <sprite name=coin>");
    SetText(percent, "+" + MyFunc::FormatMoney(curve.GetIncreasePercent(trackLevel)) + "%");
    SetText(level, "Level " + std::to_string(trackLevel));
    // The two conditions are opposites, so the track offers either coins or the video, and a
    // player short of coins still has a button to use.
    SetShown(coinButton, ResourcesManager::CanPay(cost));
    SetShown(videoButton, !ResourcesManager::CanPay(cost));
}

void Upgrader::UpdateStatusButton() {
    ShowTrack(upgradeBodyPrice, upgradeBodyPercent, upgradeBodyLevel, upgradeBodyBtn, upgradeBodyAdsBtn, _upgradeBodyData,
              PlayerPrefsData::HeartPercentAdditionalLevel());
    ShowTrack(skinCarePrice, skinCarePercent, skinCareLevel, skinCareBtn, skinCareAdsBtn, _skinCareData,
              PlayerPrefsData::ExpPercentAdditionalLevel());
    // Comes after both tracks are redrawn, so the spotlight moves to a button that has just been
    // made visible.
    FollowFaceTrack();
}

}  // namespace HomeScreen
