/*
 * Builds a ladder of ranks and scrolls it to the one that follows the player's current rank. Show
 * loads the list and spawns the rungs before the screen appears, then two timers in a row reveal
 * the popup and start the scroll. SpawnRank remembers the rung to aim at in _transform, which
 * decides whether a scroll happens at all and where it ends. Closing the ladder leads back to the
 * rank popup, and the other button starts a new battle after an interstitial.
 */
#include "battle/progression/PopupRankProcess.h"

#include <sstream>

#include "battle/flow/BattleServices.h"
#include "battle/flow/BattleTimers.h"
#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectClip.h"
#include "engine/tween/Tweens.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/CustomExtensions.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/PlayerPrefsData.h"

void PopupRankProcess::Start() { Bind(); }

// Called from both Start and Show, since the popup is built inactive and either may come first;
// the flag makes the second call do nothing.
void PopupRankProcess::Bind() {
    if (_bound) return;
    _bound = true;
    engine::WeakRef<PopupRankProcess> self(this);
    if (engine::Button* close = closeButton.Get()) {
        close->ReplaceListeners([self] {
            if (PopupRankProcess* popup = self.Get()) popup->Hide();
        });
    }
    if (engine::Button* again = newBattleButton.Get()) {
        // Captures nothing of the popup and looks the manager up only when the callback runs, so
        // it works even if the ladder has gone by then.
        again->ReplaceListeners([] {
            BattleServices::ShowInterstitial(NewBattlePlacement, [] {
                if (GamePlayManager* battle = GamePlayManager::Instance()) battle->NewBattle();
            });
        });
    }
}

void PopupRankProcess::Show(bool usingBG) {
    Bind();
    LoadData();
    SpawnRank();
    if (engine::RectTransform* rung = _transform.Get()) DebugExtensions::Log(*this, rung->GetGameObject().Name());
    // The delays add up: the popup appears after 0.1 s and the scroll begins 0.5 s later, about
    // 0.6 s after this call. Without a remembered rung the ladder stays where it is.
    BattleTimers::After(*this, 0.1f, [this, usingBG] {
        BaseUI::Show(usingBG);
        if (_transform) BattleTimers::After(*this, 0.5f, &PopupRankProcess::Scroll);
    });
}

// The two lowest cases go straight to 0 and Star and Queen to 1, the ends of the normalized range.
// Ranks between them get a position worked out from their rung, or 0 if the rung or the scroll
// view is missing.
float PopupRankProcess::ScrollTarget() const {
    const RankType current = PlayerPrefsData::CurrentRank();
    if (current == RankType::Beginner || current == RankType::Trainee) return 0.0f;
    if (current == RankType::Star || current == RankType::Queen) return 1.0f;
    const engine::ScrollRect* scroll = scrollRect.Get();
    const engine::RectTransform* rung = _transform.Get();
    return scroll && rung ? CustomExtensions::GetNormalizeScroll(*scroll, *rung) : 0.0f;
}

void PopupRankProcess::Scroll() {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!scroll) return;
    const float target = ScrollTarget();
    std::ostringstream text;
    text << target;
    DebugExtensions::Log(*this, text.str());
    engine::WeakRef<engine::ScrollRect> scrolled(scroll);
    // The tween may outlive the scroll view, so both closures hold it weakly: the getter then
    // answers 0 and the setter does nothing.
    engine::Tweens::To(*scroll, [scrolled] { return scrolled ? scrolled->VerticalNormalizedPosition() : 0.0f; },
                       [scrolled](float value) {
                           if (scrolled) scrolled->SetVerticalNormalizedPosition(value);
                       },
                       target, 1.0f);
}

void PopupRankProcess::Hide() {
    BaseUI::Hide();
    if (GamePlayUI* ui = GamePlayManager::Hub()) ui->ShowPopupUnlockRank(false);
}

void PopupRankProcess::LoadData() {
    // Without a manager the list is empty, and SpawnRank then leaves the ladder without rungs.
    _listRank = AssetsManager::HasInstance() ? AssetsManager::Instance().GetRanksAfterCurrent() : std::vector<RankData>{};
}

void PopupRankProcess::DestroyAllChildren() {
    engine::RectTransform* parent = content.Get();
    if (!parent) return;
    // The children are gathered first and destroyed from the last to the first, so removing one
    // does not shift those still to be visited. Destroying at once means that no old rung is left
    // beside the new ones SpawnRank adds next.
    const auto children = parent->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::DestroyImmediate((*it)->GetGameObject());
}

void PopupRankProcess::SpawnRank() {
    DestroyAllChildren();
    // The old target was one of the destroyed rungs; it stays empty unless a new rung matches
    // below.
    _transform.Reset();
    engine::RectTransform* parent = content.Get();
    if (!parent) return;
    const RankType current = PlayerPrefsData::CurrentRank();
    // Queen has no rank to climb to, so it aims at itself.
    const RankType wanted = current == RankType::Queen ? RankType::Queen : Helpers::GetNextEnumValue(current);
    parent->SetSizeDelta({parent->SizeDelta().x, RungHeight * static_cast<float>(_listRank.size())});
    for (std::size_t i = 0; i < _listRank.size(); ++i) {
        const RankData& rank = _listRank[i];
        // The first test wins, so a ladder with a single rung is First and not Last.
        const auto position = i == 0 ? Ranking::Position::First
                              : i + 1 == _listRank.size() ? Ranking::Position::Last
                                                          : Ranking::Position::Middle;
        Ranking::Milestone& rung = Ranking::Milestone::Build(*parent, EnumName(rank.rankType));
        auto& rect = dynamic_cast<engine::RectTransform&>(rung.GetTransform());
        // Centres the rungs on the content, with index 0 at the top. With five rungs the content
        // is 1200 high and the offsets run 480, 240, 0, -240, -480.
        rect.SetAnchoredPosition({0, (static_cast<float>(_listRank.size()) / 2.0f - 0.5f - static_cast<float>(i)) * RungHeight});
        rung.SetData(rank, position);
        if (rank.rankType == wanted) _transform = &rect;
    }
}

PopupRankProcess& PopupRankProcess::Build(engine::Transform& parent) {
    using L = GameplayLook;
    auto& popup = Widgets::PopupScreen<PopupRankProcess>(parent);
    engine::GameObject& screen = popup.GetGameObject();
    engine::Image& card = Widgets::Panel("Card", screen.GetTransform(), {{}, {1000, 1600}}, L::Card);
    engine::Transform& root = card.GetTransform();
    Widgets::Line("Title", root, "Ranks", {0, 720}, L::TitleFont, L::Ink);
    engine::RectTransform& view = Widgets::Rect("ScrollView", root, {{0, 40}, {900, 1200}});
    // Rungs scrolled out of the view are cut at its edges, clear of the title and the buttons.
    view.GetGameObject().AddComponent<engine::RectClip>();
    auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
    // The height is only a start value, since SpawnRank sets it from the number of ranks.
    engine::RectTransform& rungs = Widgets::Rect("Content", view, {{0, 0}, {900, 1200}});
    scroll.content = &rungs;
    popup.content = &rungs;
    popup.scrollRect = &scroll;
    popup.closeButton = &Widgets::PaddedButton("CloseButton", root, {{-250, -690}, L::SmallButton}, L::Quiet, "Close");
    popup.newBattleButton = &Widgets::PaddedButton("NewBattleButton", root, {{200, -690}, L::WideButton}, L::Apply,
            "New battle");
    screen.SetActive(false);
    return popup;
}
