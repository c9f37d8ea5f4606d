/*
 * Adds the hearts won in a battle to the saved total and animates a city picture filling toward
 * the number of hearts that city needs. Show has to run first, because it stores the city and its
 * requirement, and AddHeart does nothing without them. AddHeart draws the old state, then after a
 * delay Fill saves the new total and starts the counts. When the percentage count ends,
 * AddHeartCompleted compares the saved total with the requirement and leads either to the new city
 * popup or, through the continue button, to the rank popup.
 */
#include "battle/progression/PopupHeartProcess.h"

#include <cmath>
#include <string>

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/progression/ProgressRatio.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/math/Saturating.h"
#include "engine/random/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/tween/VibrationTween.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/PlayerPrefsData.h"

namespace {
// A label counting from one whole number to another, for as long as both it and its owner live.
void CountLabel(const engine::Object& owner, engine::Label& label, float from, float to, float duration,
                const std::string& suffix, std::function<void()> done) {
    // The getter and the setter are separate closures that outlive this call, so they share the
    // running value through a shared_ptr; a local float would be gone by the first step.
    auto value = std::make_shared<float>(from);
    engine::WeakRef<engine::Label> counted(&label);
    engine::Tweens::To(label, [value] { return *value; }, [value, counted, suffix](float v) {
        *value = v;
        // The cast drops the fraction, so 42.9 is shown as 42.
        if (engine::Label* shown = counted.Get()) shown->SetText(std::to_string(static_cast<int>(v)) + suffix);
    }, to, duration)->SetEase(engine::Ease::Linear).SetOwner(owner).OnComplete(std::move(done));
}
}  // namespace

// The argument is ignored and the base is always shown with true. When there is no next city the
// popup only hands over to LoadMain, and the empty _nextCityData turns a later AddHeart into a
// no-op.
void PopupHeartProcess::Show(bool /*usingBG*/) {
    BaseUI::Show(true);
    const CityData* next = AssetsManager::HasInstance() ? AssetsManager::Instance().NextCityData() : nullptr;
    _nextCityData = next ? std::optional<CityData>(*next) : std::nullopt;
    if (!_nextCityData) {
        if (GamePlayManager* battle = GamePlayManager::Instance()) battle->LoadMain(NoCityPlacement);
        return;
    }
    BattleServices::Funnel("get_banner_city_screen");
    _heartRequire = _nextCityData->heartUnlock;
    // The effect stays off until Fill turns it on, so it cannot show during the delay before the
    // hearts are added.
    if (engine::ParticleSystem* fx = heartFx.Get()) fx->GetGameObject().SetActive(false);
    if (GamePlayManager* battle = GamePlayManager::Instance()) battle->Player().InActive();
}

void PopupHeartProcess::AddHeart(int heartAmount) {
    if (!_nextCityData) return;
    // Amounts up to and including SmallAmount are replaced by a random one: 20 becomes a draw
    // starting from 100, while 21 is kept as it is. From here on only this amount counts, for the
    // label as well as for the saved total.
    const int amount = heartAmount <= SmallAmount ? engine::Random::Range(RandomFrom, RandomTo + 1) : heartAmount;
    if (engine::Label* label = heartTMP.Get()) label->SetText(std::to_string(amount));
    // Read before anything is added, so the bar and the percentage first show the old progress,
    // and Fill gets that percentage as the start of its count.
    const int hearts = PlayerPrefsData::CurrentPKHeart();
    const int percent = ProgressRatio::Percent(hearts, _heartRequire);
    for (engine::Image* image : {processImage.Get(), processShadowImage.Get()}) {
        if (image) image->SetPicture(_nextCityData->icon, image->NativeSize());
    }
    if (engine::Image* image = processImage.Get()) image->SetFillAmount(ProgressRatio::Of(hearts, _heartRequire));
    if (engine::Label* label = processTMP.Get()) label->SetText(std::to_string(percent) + "%");
    BattleTimers::After(*this, AddDelay, [this, amount, percent] { Fill(amount, percent); });
}

void PopupHeartProcess::Fill(int amount, int oldPercent) {
    AssetsManager::PlaySound2D("Heart_sfx");
    const int hearts = engine::Saturating::Add(PlayerPrefsData::CurrentPKHeart(), amount);
    // Saved before any animation starts, so the hearts are kept even if the popup goes away during
    // the count. With 300 saved and 120 won, 420 is stored here and the tweens below only catch up
    // with it.
    PlayerPrefsData::SetCurrentPKHeart(hearts);
    if (engine::ParticleSystem* fx = heartFx.Get()) {
        fx->GetGameObject().SetActive(true);
        fx->Play();
        fx->Emit(10);
    }
    if (engine::Image* image = processImage.Get()) {
        engine::UiTweens::FillAmount(*image, ProgressRatio::Of(hearts, _heartRequire), CountDuration);
    }
    if (engine::Label* label = heartTMP.Get()) {
        engine::WeakRef<engine::Label> counted(label);
        // The amount runs down to zero while the percentage runs up over the same CountDuration,
        // as if the hearts moved into the bar.
        CountLabel(*this, *label, static_cast<float>(amount), 0.0f, CountDuration, "", [counted] {
            engine::Label* done = counted.Get();
            engine::Transform* parent = done ? done->GetTransform().Parent() : nullptr;
            // Switches off the label's parent, which Build makes the heart picture, so picture and
            // number vanish together.
            if (parent) parent->GetGameObject().SetActive(false);
        });
    }
    const int newPercent = ProgressRatio::Percent(hearts, _heartRequire);
    engine::Label* percentLabel = processTMP.Get();
    // The end of the percentage count is what moves the popup on; without a label there is no
    // count, so the next step is taken at once.
    if (!percentLabel) {
        AddHeartCompleted();
        return;
    }
    engine::WeakRef<PopupHeartProcess> self(this);
    CountLabel(*this, *percentLabel, static_cast<float>(oldPercent), static_cast<float>(newPercent), CountDuration, "%",
               [self, newPercent] {
                   PopupHeartProcess* popup = self.Get();
                   if (!popup) return;
                   // Writes the exact final percentage, so the text does not depend on how the
                   // last tween value was truncated.
                   if (engine::Label* label = popup->processTMP.Get()) label->SetText(std::to_string(newPercent) + "%");
                   popup->AddHeartCompleted();
               });
}

// Compares the saved total, so it gives the new answer only after Fill has stored it. Reaching the
// requirement exactly is enough: 500 of 500 unlocks.
bool PopupHeartProcess::GetBoolUnlockNewCity() const { return PlayerPrefsData::CurrentPKHeart() >= _heartRequire; }

void PopupHeartProcess::AddHeartCompleted() {
    if (GetBoolUnlockNewCity()) {
        UnlockNewCity();
        return;
    }
    engine::Button* next = continueBtn.Get();
    if (!next) return;
    next->GetGameObject().SetActive(true);
    engine::Tweens::PunchScale(next->GetTransform(), {0.05f, 0.05f, 0.05f}, 1.0f, 1, 1.0f)
        ->SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::OutSine);
    if (engine::Label* text = continueText.Get()) text->SetText("Tap to continue");
    engine::WeakRef<PopupHeartProcess> self(this);
    // Replacing the listeners keeps one tap from opening the rank popup twice if this method has
    // run more than once.
    next->ReplaceListeners([self] {
        if (PopupHeartProcess* popup = self.Get()) popup->ShowUpdateRank();
    });
}

void PopupHeartProcess::UnlockNewCity() {
    Hide();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupUnlockNewCity();
}

void PopupHeartProcess::ShowUpdateRank() {
    Hide();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupUnlockRank(true);
}

PopupHeartProcess& PopupHeartProcess::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupHeartProcess>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{}, L::CardSize}, L::Card);
    engine::Transform& root = card.GetTransform();
    Widgets::Line("Title", root, "Hearts", {0, 440}, L::TitleFont, L::Ink);
    engine::Image& heart = Widgets::Panel("Heart", root, {{0, 250}, {220, 200}}, L::Apply, "Heart");
    popup.heart = &heart.GetGameObject();
    // Under the heart's picture, inside the object that goes when the count ends.
    popup.heartTMP = &Widgets::Line("HeartTMP", heart.GetTransform(), "", {0, -150}, L::TitleFont, L::Ink);
    popup.heartFx = &Widgets::Rect("HeartFx", root,
            {{0, 250}, {100, 100}}).GetGameObject().AddComponent<engine::ParticleSystem>();
    popup.processShadowImage = &Widgets::Panel("ProcessShadow", root, {{0, -120}, L::IconSize}, L::BarBack);
    engine::Image& fill = Widgets::Panel("Process", root, {{0, -120}, L::IconSize}, L::BarFill);
    // The fill amount set by AddHeart and Fill is meant for an image of the Filled type; the
    // shadow behind it stays whole.
    fill.type = engine::Image::Type::Filled;
    popup.processImage = &fill;
    popup.processTMP = &Widgets::Line("ProcessTMP", root, "0%", {0, -270}, L::BodyFont, L::Ink);
    engine::Button& next = Widgets::PaddedButton("ContinueBtn", root, {{0, -400}, L::WideButton}, L::Apply, "");
    popup.continueBtn = &next;
    // The caption is narrower than the button by CaptionPad on both sides, hence the factor of
    // two.
    popup.continueText = &Widgets::Text("ContinueText", next.GetTransform(),
                                        {{0, 0}, {L::WideButton.x - 2 * L::CaptionPad, L::WideButton.y}}, "",
                                        L::ButtonFont, L::ButtonText);
    // Hidden until AddHeartCompleted shows it, so the player cannot leave through it while the
    // count is running.
    next.GetGameObject().SetActive(false);
    screen.SetActive(false);
    return popup;
}
