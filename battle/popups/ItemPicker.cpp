/*
 * Runs one cell of the outfit picker, from showing an option to putting it on the player. Setup
 * decides whether the option is free or costs a video and wires the one visible button to match.
 * Both ways end in Apply, which closes the tutorial, scores and equips the player, hides the
 * picker and lets the AI dress in turn.
 */
#include "battle/popups/ItemPicker.h"

#include "battle/flow/BattleServices.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "battle/popups/TutorialPK.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/MainController.h"
#include "foundation/app/scenes/Widgets.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/DataManager.h"
#include "foundation/save/PlayerPrefsData.h"

namespace {
void SetButtonActive(engine::Button* button, bool active) {
    if (button) button->GetGameObject().SetActive(active);
}

// The fallback of -1 lies below any day from 0 up, so without a MainController the day test in
// NeedsVideo passes.
int VideoBattleDay() {
    if (!engine::Engine::HasCurrent()) return -1;
    const MainController* main = engine::Engine::Current().FindFirst<MainController>();
    return main ? main->LevelShowVideoAdBattle : -1;
}
}  // namespace

// All four conditions must hold. With videoFromDay 3, a formal hair option is free on day 2 and
// costs a video on day 3, but stays free if the idol's support was accepted.
bool ItemPicker::NeedsVideo(const PickerInfo& option, int pkDay, int videoFromDay, bool idolSupport) {
    return pkDay >= videoFromDay && option.topicType == TopicType::Hair &&
           option.appropriateness == Appropriateness::Formal && !idolSupport;
}

bool ItemPicker::WatchVideoFirst(const PickerInfo& info) {
    const GamePlayManager* battle = GamePlayManager::Instance();
    return NeedsVideo(info, PlayerPrefsData::PK_DayNo(), VideoBattleDay(), battle && battle->applyIdolSupport);
}

void ItemPicker::Setup(const PickerInfo& info) {
    if (engine::Image* image = itemImage.Get()) image->SetPicture(info.sprite.empty() ? defaultIcon : info.sprite);
    appropriateness = info.appropriateness;
    for (engine::Button* button : {applyBtn.Get(), tryOnBtn.Get(), adsBtn.Get()}) {
        // A cell can be set up again, and without this a click would also run the listeners of the
        // earlier option.
        if (button) button->RemoveAllListeners();
    }
    const GamePlayManager* battle = GamePlayManager::Instance();
    if (engine::GameObject* hand = idolHand.Get()) {
        hand->SetActive(battle && battle->applyIdolSupport && info.appropriateness == Appropriateness::Formal);
    }
    SetButtonActive(applyBtn.Get(), false);
    SetButtonActive(adsBtn.Get(), false);
    // The rewarded video may end after the cell is gone, so the action holds the cell weakly and
    // carries its own copy of the option.
    engine::WeakRef<ItemPicker> self(this);
    auto apply = [self, info] {
        if (ItemPicker* cell = self.Get()) cell->Apply(info);
    };
    engine::Button* visible = nullptr;
    if (WatchVideoFirst(info)) {
        visible = adsBtn.Get();
        if (visible) visible->AddListener([apply] { BattleServices::ShowRewarded(VideoPlacement, apply); });
    } else {
        visible = applyBtn.Get();
        if (visible) visible->AddListener(apply);
    }
    SetButtonActive(visible, true);
    // The picture forwards its click to whichever button is visible, so tapping it cannot bypass
    // the video.
    engine::WeakRef<engine::Button> target(visible);
    if (engine::Button* tryOn = tryOnBtn.Get()) {
        tryOn->AddListener([target] {
            if (engine::Button* button = target.Get()) button->Click();
        });
    }
}

// Without a running battle only the tutorial step and the sounds happen. Otherwise the score and
// every suit are applied before the picker closes and the AI answers.
void ItemPicker::Apply(const PickerInfo& info) {
    OnTutorial();
    AssetsManager::PlaySound2D("ClothsUp_sfx");
    AssetsManager::PlaySound2D("Equip");
    GamePlayManager* battle = GamePlayManager::Instance();
    if (!battle) return;
    battle->AddPlayerScore(info.topicType, info.appropriateness);
    for (const SuitSet& suit : info.suits) battle->PlayerEquip(suit);
    if (GamePlayUI* ui = battle->gamePlayUI.Get()) {
        ui->HidePopupPicker();
        ui->AIEquip();
    }
}

void ItemPicker::OnTutorial() {
    if (PlayerPrefsData::TutorialBattleFinished()) return;
    // Set and saved before the events are logged, so later applies return early and the tutorial
    // is reported once.
    PlayerPrefsData::SetTutorialBattleFinished(true);
    DataManager::Instance().SaveAllData();
    BattleServices::LogEvent("tutorial_progress", "tutorial_step", 4);
    BattleServices::LogEvent("tutorial_complete");
    const GamePlayManager* battle = GamePlayManager::Instance();
    if (TutorialPK* tutorial = battle ? battle->tutorialPk.Get() : nullptr) tutorial->HideTutorial();
}

ItemPicker& ItemPicker::Build(engine::Transform& parent, int index) {
    using L = GameplayLook;
    // Index 1 sits in the centre, with 0 one step to the left and 2 one step to the right.
    const float x = (static_cast<float>(index) - 1.0f) * L::PickerStep;
    engine::Image& card = Widgets::Panel("Picker" + std::to_string(index), parent, {{x, 0}, L::PickerCell}, L::Card);
    engine::Transform& cell = card.GetTransform();
    auto& picker = card.GetGameObject().AddComponent<ItemPicker>();
    engine::Button& tryOn = Widgets::PaddedButton("TryOnBtn", cell, {{0, 50}, L::CellImage}, L::Card, "");
    engine::Image& image = *tryOn.GetGameObject().GetComponent<engine::Image>();
    // Apply and Video share one position, which works because Setup shows one of them at a time.
    engine::Button& apply = Widgets::PaddedButton("ApplyBtn", cell, {{0, -130}, L::CellButton}, L::Apply, "Apply");
    engine::Button& ads = Widgets::PaddedButton("AdsBtn", cell, {{0, -130}, L::CellButton}, L::Video, "Video");
    engine::Image& hand = Widgets::Decor("IdolHand", cell, {{110, 150}, {90, 90}}, L::Gold, "IdolHand");
    hand.GetGameObject().SetActive(false);
    picker.applyBtn = &apply;
    picker.tryOnBtn = &tryOn;
    picker.adsBtn = &ads;
    picker.itemImage = &image;
    picker.idolHand = &hand.GetGameObject();
    return picker;
}
