/*
 * Runs one timed round of outfit picking. Setup deals the options to the cells, then Show raises
 * likes, freezes the doll and drains the bar, whose end calls TimeUp to close the picker and put
 * the doll back in its current skin. The battle tutorial runs alongside: until it is saved as
 * finished, the options are not shuffled, a hand points at the first cell, and the first time-out
 * marks it finished.
 */
#include "battle/popups/PopupPicker.h"

#include <algorithm>

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/popups/TutorialPK.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/ui/RectTransform.h"
#include "engine/random/Random.h"
#include "engine/tween/UiTweens.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/CEnumUtils.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/PlayerPrefsData.h"

void PopupPicker::Setup(std::vector<PickerInfo>& infos) {
    // During the tutorial the caller's order is kept, because ShowTutorialHand points at whatever
    // lands in the first cell.
    if (PlayerPrefsData::TutorialBattleFinished()) Helpers::Shuffle(infos);
    const auto missing = std::count_if(infos.begin(), infos.end(), [](const PickerInfo& info) { return info.sprite.empty(); });
    // When one or two options have no sprite, they move to the front and the rest keep their
    // order: [a, none, b] becomes [none, a, b]. With none or more than two missing, the order
    // stands.
    if (missing == 1 || missing == 2) {
        std::stable_partition(infos.begin(), infos.end(), [](const PickerInfo& info) { return info.sprite.empty(); });
    }
    // A cell without an option stays out of the picker.
    for (std::size_t i = 0; i < pickers.size(); ++i) {
        ItemPicker* cell = pickers[i].Get();
        if (!cell) continue;
        const bool hasOption = i < infos.size();
        cell->GetGameObject().SetActive(hasOption);
        if (hasOption) cell->Setup(infos[i]);
    }
    // Too few options is logged but not fatal: with 2 options and 3 cells, the third cell is
    // switched off above.
    if (infos.size() < pickers.size()) {
        DebugExtensions::LogError(*this, "Fewer options than picker cells: " + std::to_string(infos.size()));
    }
}

void PopupPicker::Show(bool usingBG) {
    GamePlayManager* battle = GamePlayManager::Instance();
    GamePlayUI* ui = GamePlayManager::Hub();
    if (ui && ui->panelLiveStream) ui->panelLiveStream->IncreaseLikes(OpenLikes);
    BaseUI::Show(usingBG);
    engine::Image* bar = process.Get();
    if (bar) bar->SetFillAmount(1.0f);
    // The doll is frozen for the same processTime that the bar takes to drain.
    if (battle) battle->FreezeDoll(static_cast<float>(ConfigGame::processTime), ConfigGame::topicType);
    BattleTimers::After(*this, TutorialDelay, &PopupPicker::ShowTutorialHand);
    // An earlier picker's timer must not hide this one.
    if (_fill) _fill->Kill(false);
    // Cleared before the early return below, so a picker without a bar does not keep a handle to a
    // killed tween.
    _fill = nullptr;
    if (!bar) return;
    _fill = engine::UiTweens::FillAmount(*bar, 0.0f, static_cast<float>(ConfigGame::processTime));
    _fill->SetEase(engine::Ease::Linear);
    engine::WeakRef<PopupPicker> self(this);
    _fill->OnComplete([self] {
        if (PopupPicker* picker = self.Get()) picker->TimeUp();
    });
}

// Show schedules this on each opening, so it checks the saved flag itself. The step is logged even
// when the hand cannot be placed for lack of a tutorial, a cell or its button.
void PopupPicker::ShowTutorialHand() {
    if (PlayerPrefsData::TutorialBattleFinished()) return;
    BattleServices::LogEvent("tutorial_progress", "tutorial_step", 3);
    const GamePlayManager* battle = GamePlayManager::Instance();
    TutorialPK* tutorial = battle ? battle->tutorialPk.Get() : nullptr;
    ItemPicker* first = pickers.empty() ? nullptr : pickers.front().Get();
    engine::Button* target = first ? first->applyBtn.Get() : nullptr;
    if (tutorial && target) tutorial->ShowTutorial(target->GetTransform());
}

void PopupPicker::TimeUp() {
    // The tween has just completed, so its handle is dropped and the next Show has nothing to
    // kill.
    _fill = nullptr;
    const GamePlayManager* battle = GamePlayManager::Instance();
    if (!PlayerPrefsData::TutorialBattleFinished()) {
        BattleServices::LogEvent("tutorial_progress", "tutorial_step", 4);
        // Saving the flag here makes later Setup calls shuffle and keeps the hand from coming
        // back.
        PlayerPrefsData::SetTutorialBattleFinished(true);
        if (TutorialPK* tutorial = battle ? battle->tutorialPk.Get() : nullptr) tutorial->GetGameObject().SetActive(false);
    }
    Hide();
    if (battle) battle->Player().SetCurrentSkin();
}

// Draws from a list that already leaves out the current value, so no redraw is needed. If the enum
// has no other value, the current one is returned.
ThemeItemType PopupPicker::GetRandomEnumDifferent(ThemeItemType currentValue) {
    std::vector<ThemeItemType> others;
    for (ThemeItemType value : CEnumUtils<ThemeItemType>::GetValues()) {
        if (value != currentValue) others.push_back(value);
    }
    if (others.empty()) return currentValue;
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

PopupPicker& PopupPicker::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupPicker>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::RectTransform& row = Widgets::Rect("Pickers", screen.GetTransform(),
            {{0, L::PickerY}, {L::PickerStep * 3, L::PickerCell.y}});
    for (int i = 0; i < 3; ++i) popup.pickers.emplace_back(&ItemPicker::Build(static_cast<engine::Transform&>(row), i));
    popup.process = &Widgets::Fill("Process", screen.GetTransform(), {{0, L::TimeBarY}, L::TimeBar}, L::BarFill);
    screen.SetActive(false);
    return popup;
}
