/*
 * Runs the series picker: two tabs of cards, a way home and a tutorial that points at the first
 * card. LoadData may warm the popup up once ahead of time; Show then opens the free tab and has
 * its cards set themselves up again. Going home passes through an interstitial and a loading
 * overlay before the main scene loads. The live popup is also published through instance_.
 */
#include "battle/progression/PopupSeriesPK.h"

#include "battle/progression/GameCalls.h"
#include "battle/progression/ISeriesTutorial.h"
#include "battle/progression/SeriesPrefab.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/ISceneChanger.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/CONST.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/ui/ButtonBinding.h"
#include "foundation/ui/LoadingScreen.h"

void PopupSeriesPK::OnCreate() {
    BaseUI::OnCreate();
    instance_ = this;
}

void PopupSeriesPK::OnDestroy() {
    // Clears the shared reference only if it still points here, so a late destroy does not wipe
    // out a newer popup that has registered since.
    if (instance_.Get() == this) instance_.Reset();
}

void PopupSeriesPK::Start() {
    ButtonBinding::Bind(homeButton, *this, &PopupSeriesPK::HomeStep);
    // The tab buttons start hidden but still get their handlers below, so they respond as soon as
    // something shows them.
    for (const auto* tab : {&freeButton, &vipButton}) {
        if (engine::Button* button = tab->Get()) button->GetGameObject().SetActive(false);
    }
    auto bindTab = [this](const engine::WeakRef<engine::Button>& button, bool free) {
        if (engine::Button* tab = button.Get()) {
            // AddListener adds to what is there, so running this again would make one tap switch
            // the tab twice.
            tab->AddListener([self = engine::WeakRef<PopupSeriesPK>(this), free] {
                if (PopupSeriesPK* picker = self.Get()) {
                    GameCalls::Click();
                    picker->ShowTab(free);
                }
            });
        }
    };
    bindTab(freeButton, true);
    bindTab(vipButton, false);
}

void PopupSeriesPK::SetTabPicture(const engine::WeakRef<engine::Button>& button, const std::string& picture) {
    if (engine::Button* tab = button.Get()) {
        if (auto* image = tab->GetGameObject().GetComponent<engine::Image>()) image->SetPicture(picture);
    }
}

void PopupSeriesPK::ShowTab(bool free) {
    if (engine::GameObject* panel = freeTab.Get()) panel->SetActive(free);
    if (engine::GameObject* panel = vipTab.Get()) panel->SetActive(!free);
    SetTabPicture(freeButton, free ? spriteTab_on : spriteTab_off);
    SetTabPicture(vipButton, free ? spriteTab_off : spriteTab_on);
}

void PopupSeriesPK::HomeStep() {
    GameCalls::Click();
    // Until the battle tutorial is finished the button only clicks, and the picker stays open.
    if (!PlayerPrefsData::TutorialBattleFinished()) return;
    Hide();
    // Only the Gameplay scene has to be left for home; in other scenes hiding the picker is all
    // that is needed.
    if (GetEngine().Scenes().GetActiveScene().name != "Gameplay") return;
    GameCalls::Interstitial("inter_home", [self = engine::WeakRef<PopupSeriesPK>(this)] {
        if (PopupSeriesPK* picker = self.Get()) picker->LoadScene();
    });
}

void PopupSeriesPK::LoadScene() {
    if (AssetsManager::HasInstance()) {
        if (LoadingScreen* overlay = AssetsManager::Instance().loadingScreen.Get()) overlay->Show(false);
    }
    // The overlay is raised first and the load waits for HomeLoadDelay, which gives the overlay
    // time to appear.
    InvokeLater(HomeLoadDelay, [] { ISceneChanger::Load("Main"); });
}

void PopupSeriesPK::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    ShowTab(true);
    ResetCallback();
}

// Works once per popup: it is made active with its free panel on, then made inactive again after
// PrebuildSeconds. The flag is set first, so later calls leave a popup that is already in use
// alone.
void PopupSeriesPK::LoadData() {
    if (_loaded) return;
    _loaded = true;
    Active();
    if (engine::GameObject* panel = freeTab.Get()) panel->SetActive(true);
    InvokeLater(PrebuildSeconds, [this] { Inactive(); });
}

void PopupSeriesPK::ResetCallback() {
    engine::Transform* content = freeContent.Get();
    if (!content) return;
    for (engine::Transform* child : content->Children()) {
        // Children without a SeriesPrefab are skipped, so the content may hold other objects too.
        if (auto* card = child->GetGameObject().GetComponent<SeriesPrefab>()) card->Setup();
    }
}

void PopupSeriesPK::StarFx() {
    // The stars are added before an effect is looked for, so they count even when all effects are
    // busy playing.
    ResourcesManager::SetStar(ResourcesManager::Star() + CONST::STAR_ADDINITION_ADS);
    for (const auto& fx : starFx) {
        engine::ParticleSystem* effect = fx.Get();
        if (!effect || effect->IsPlaying()) continue;
        effect->Play();
        if (engine::ParticleSystem* first = starFx[0].Get()) first->Emit(CONST::STAR_ADDINITION_ADS);
        return;
    }
}

void PopupSeriesPK::ShowTutorial() {
    auto* spotlight = dynamic_cast<ISeriesTutorial*>(tutorial.Get());
    if (!spotlight || PlayerPrefsData::TutorialBattleFinished()) return;
    engine::Transform* content = freeContent.Get();
    // The spotlight needs a first card, so nothing is logged or shown while the content is empty.
    if (!content || content->ChildCount() == 0) return;
    GameCalls::Event("tutorial_progress", "tutorial_step", 2);
    engine::Transform* play = content->GetChild(0)->Find("Series");
    // Either lookup may fail; the spotlight is still called then, with null as its target.
    play = play ? play->Find("PlayButton") : nullptr;
    spotlight->ShowTutorialPkSeries(play ? dynamic_cast<engine::RectTransform*>(play) : nullptr);
}

// Show comes first, so the free tab is open and its cards are set up before the tutorial looks for
// the play button.
void PopupSeriesPK::ShowWithTutorial() {
    Show(false);
    ShowTutorial();
}
