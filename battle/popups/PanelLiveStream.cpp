/*
 * Drives the live-stream overlay of a battle: the day and topic, the viewer and like counters, the
 * comment feed and an opening effect. Start sets a viewer goal from the day and spreads it over
 * the distance from the player doll to its target point. Update then adds viewers as the doll
 * walks, while IncreaseLikes counts the likes up over time. The battle's objects come through
 * Stage, which may return none of them.
 */
#include "battle/popups/PanelLiveStream.h"

#include "battle/scenes/GameplayLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/scenes/Widgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "battle/popups/GamePlayStage.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Saturating.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/content/CONST.h"
#include "foundation/content/ConfigGame.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/core/Helpers.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "toolkit/analytics/NqLevelTracking.h"

namespace {

void SetLabel(const engine::WeakRef<engine::Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

// The order matters: LoadText finds the doll and its target, CalcView sets the viewer goal, and
// CalcDistance divides the distance between the two by that goal.
void PanelLiveStream::Start() {
    LoadText();
    CalcView();
    CalcDistance();
}

ILiveStreamStage& PanelLiveStream::Stage() const { return stage ? *stage : GamePlayStage::Shared(); }

// Keeps the shown and logged day at 1 or more, whereas CalcView lets 0 through, so a stored day of
// 0 reads "Day 1" but adds nothing to the base views.
int PanelLiveStream::ClampedDay() { return std::clamp(PlayerPrefsData::PK_DayNo(), 1, MaxLevel); }

void PanelLiveStream::LoadText() {
    const int level = ClampedDay();
    if (auto* tracking = NqToolKit::NqLevelTracking::Instance()) {
        tracking->LogLevelStart(level, NqToolKit::LevelTrackingMode::PK, ResourcesManager::Coin(), -1);
    }
    SetLabel(dayNoTMP, "Day " + std::to_string(level));
    SetLabel(topicTMP, EnumName(ConfigGame::themeItemType));
    SetLabel(viewAmountTMP, std::to_string(currentView));
    SetLabel(likeAmountTMP, std::to_string(currentLike));
    _playerTransform = Stage().PlayerDoll();
    _targetTransform = Stage().PlayerTargetPoint();
    // The first stretch is measured from here, so Update does not count the distance from the
    // default position as walking.
    if (_playerTransform) _oldViewPlayerPosition = _playerTransform->Position();
}

void PanelLiveStream::CalcView() {
    // The day's upper bound as shown; a day of 0 or below draws nothing.
    const int days = std::clamp(PlayerPrefsData::PK_DayNo(), 0, MaxLevel);
    // One draw per day up to a bound; past it (a stored day no one reaches by playing) the drawn
    // days stand for all of them, so a battle's start costs the same at any day.
    const int drawn = std::min(days, MaxDrawnDays);
    std::int64_t increase = 0;
    for (int day = 0; day < drawn; ++day) increase += CONST::BASE_INCREASE_VIEW.RandomValue();
    // Scales the drawn sum up to all days, multiplying first to keep precision. If 100 days of 250
    // were drawn with a sum of 4050, this gives 10125, while dividing first would give 10000.
    if (drawn > 0 && drawn < days) increase = increase * days / drawn;
    _viewAmountMax = engine::Saturating::Add(CONST::BASE_VIEW, increase);
}

void PanelLiveStream::CalcDistance() {
    _distance = 0.0f;
    if (_playerTransform && _targetTransform) {
        _distance = engine::Vector3::Distance(_playerTransform->Position(), _targetTransform->Position());
    }
    // A distance of 10 and a goal of 200 give one viewer per 0.05 units. Zero means no walk to
    // measure, and Update then adds nobody.
    _distancePerView = _viewAmountMax > 0 ? _distance / static_cast<float>(_viewAmountMax) : 0.0f;
}

void PanelLiveStream::Update() {
    if (!_playerTransform) return;
    const engine::Vector3 position = _playerTransform->Position();
    _oldViewDistance = engine::Vector3::Distance(_oldViewPlayerPosition, position);
    // With no walk to measure, standing still must not count as a viewer each frame.
    if (_distancePerView <= 0.0f || _oldViewDistance < _distancePerView) return;
    // The next stretch starts from the current position, so a frame adds one viewer at most, even
    // when the doll covers several stretches in it.
    _oldViewPlayerPosition = position;
    AddView();
}

void PanelLiveStream::AddView() {
    ++currentView;
    SetLabel(viewAmountTMP, Helpers::ToSI(currentView));
}

// Calls add up. With 40 likes shown on the way to 100, a further 50 makes the count run from 40 to
// 150.
void PanelLiveStream::IncreaseLikes(int like) {
    _totalTargetLike += Helpers::GetRandomInRange(like, LikeSpread);
    // Two count-ups at once would both write currentLike and make the number jump, so the old one
    // stops first.
    if (_likeCoroutine) StopRoutine(*_likeCoroutine);
    _likeCoroutine.reset();
    // Cleared before the start, because CountUpLikes may set it while StartRoutine is still
    // running.
    _likeEnded = false;
    const int id = StartRoutine(CountUpLikes());
    // A count-up that finished on its first step has no handle to keep.
    if (!_likeEnded) _likeCoroutine = id;
}

engine::Routine PanelLiveStream::CountUpLikes() {
    const int start = currentLike;
    float elapsed = 0.0f;
    while (true) {
        // Unscaled time keeps the count going at its normal pace when the game is slowed or
        // paused.
        elapsed += engine::Time::UnscaledDeltaTime();
        if (elapsed >= LikeCountUpDuration) break;
        const float progress = std::clamp(elapsed / LikeCountUpDuration, 0.0f, 1.0f);
        // Interpolates from the number shown at the start: from 40 to 100, halfway through gives
        // 70.
        const float value = static_cast<float>(start) + static_cast<float>(_totalTargetLike - start) * progress;
        currentLike = static_cast<int>(std::nearbyint(value));
        ShowLikes();
        co_await engine::NextFrame{};
    }
    // The loop leaves before reaching full progress, so the exact total is set here.
    currentLike = _totalTargetLike;
    ShowLikes();
    _likeCoroutine.reset();
    _likeEnded = true;
}

void PanelLiveStream::ShowLikes() { SetLabel(likeAmountTMP, Helpers::ToSI(currentLike)); }

void PanelLiveStream::Show(bool usingBG) {
    // The effect object may still be active from Build or an earlier Show, so it is hidden until
    // PlayFx.
    if (fx) fx->GetGameObject().SetActive(false);
    if (engine::GameObject* emoji = Stage().LikeEmoji()) emoji->SetActive(true);
    InvokeLater(FxDelay, [this] { PlayFx(); });
    InvokeLater(FxDelay + FxShowTime, [this] { StopFx(); });
    // Read before BaseUI::Show changes it. Showing a panel that is already up would otherwise
    // start a second comment loop beside the first.
    const bool wasActive = IsShowing();
    BaseUI::Show(usingBG);
    if (!wasActive && commentPk) commentPk->StartComment();
    AssetsManager::PlaySound2D("Themeup_sfx");
}

void PanelLiveStream::PlayFx() {
    if (!fx) return;
    fx->GetGameObject().SetActive(true);
    fx->Play();
}

void PanelLiveStream::StopFx() {
    if (fx) fx->GetGameObject().SetActive(false);
}

PanelLiveStream& PanelLiveStream::Build(engine::Transform& parent) {
    using L = GameplayLook;
    engine::GameObject& screen = Widgets::Screen("PanelLiveStream", parent);
    auto& panel = screen.AddComponent<PanelLiveStream>();
    engine::Transform& root = screen.GetTransform();
    engine::Image& header = Widgets::Decor("Header", root, {{0, 800}, {1000, 220}}, L::Dimmer);
    panel.dayNoTMP = &Widgets::Line("DayNo", header.GetTransform(), "", {-250, 50}, 44, L::ButtonText);
    panel.topicTMP = &Widgets::Line("Topic", header.GetTransform(), "", {250, 50}, 44, L::ButtonText);
    panel.viewAmountTMP = &Widgets::Line("ViewAmount", header.GetTransform(), "0", {-250, -50}, 44, L::ButtonText);
    panel.likeAmountTMP = &Widgets::Line("LikeAmount", header.GetTransform(), "0", {250, -50}, 44, L::ButtonText);
    engine::RectTransform& feed = Widgets::Rect("CommentPK", root, {L::CommentFeedAt, L::CommentFeedSize});
    auto& comments = feed.GetGameObject().AddComponent<CommentPK>();
    // Create leaves the template inactive, so it stays unseen in the feed and serves only to be
    // copied.
    comments.commentPrefab = &CommentPrefab::Create(feed, "CommentPrefab");
    comments.parentPrefab = &feed;
    panel.commentPk = &comments;
    panel.fx = &Widgets::Rect("Fx", root, {{380, 500}, {200, 200}}).GetGameObject().AddComponent<engine::UIParticle>();
    // Left active: its start opens the battle's level record while the battle sets up.
    return panel;
}
