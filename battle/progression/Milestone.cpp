/*
 * Paints one rung of the rank ladder from its rank data and the player's saved rank. SetData
 * compares the rank below this one with the saved rank to get two states, next and reached; these
 * choose the fill and the icons and, through ShowReward, whether the reward appears. Build creates
 * the images once, and SetData can be repeated because it sets fill, icons and reward afresh.
 */
#include "battle/progression/Milestone.h"

#include "battle/progression/ProgressRatio.h"
#include "foundation/app/scenes/Widgets.h"
#include "battle/scenes/GameplayLook.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/core/DebugExtensions.h"
#include "foundation/core/EnumInfo.h"
#include "foundation/save/PlayerPrefsData.h"

namespace Ranking {

namespace {
// Activates the image too, so one hidden by an earlier SetData comes back.
void Show(engine::Image* image, const std::string& picture) {
    if (!image) return;
    image->GetGameObject().SetActive(true);
    image->SetPicture(picture, image->NativeSize());
}

void Hide(engine::Image* image) {
    if (image) image->GetGameObject().SetActive(false);
}

// The reward picture sits in a holder panel, so switching the parent hides the frame along with
// the picture.
void SetParentActive(engine::Image* image, bool active) {
    engine::Transform* parent = image ? image->GetTransform().Parent() : nullptr;
    if (parent) parent->GetGameObject().SetActive(active);
}
}  // namespace

void Milestone::SetData(const RankData& rankData, Position position) {
    rankType = rankData.rankType;
    const AssetsManager& assets = AssetsManager::Instance();
    const RankData* previous = assets.GetPrevRank(rankData.rankType);
    const RankType current = PlayerPrefsData::CurrentRank();
    // Both states look at the previous rank. With ranks valued 0, 1, 2 and the player at 1, rung 2
    // is next because its previous rank is 1, and rung 1 is reached because 0 is below 1. This
    // needs RankType values that rise with rank; a rank with no previous one is neither.
    const bool next = previous && previous->rankType == current;
    const bool reached = previous && static_cast<int>(previous->rankType) < static_cast<int>(current);
    if (engine::Image* fill = process.Get()) {
        float amount = 0.0f;
        if (next) {
            amount = ProgressRatio::Of(PlayerPrefsData::CurrentExpRank(), rankData.expRequired);
            // Some progress gets 0.05 extra so that a sliver is visible: 0.40 fills to 0.45, while
            // 0 stays empty.
            if (amount > 0.0f) amount += 0.05f;
        }
        fill->SetFillAmount(reached ? 1.0f : amount);
    }
    // The locked pictures go on first and the reached branch below replaces them, so the order
    // matters.
    Show(iconTop.Get(), rankData.rankIconOff);
    Show(crownTop.Get(), rankData.crownRankIconOff);
    Hide(crownBot.Get());
    const bool last = position == Position::Last;
    // Only the last rung draws the lower icon, and it shows the previous rank rather than its own.
    if (last && previous) {
        Show(iconBot.Get(), previous->rankIconOff);
    } else {
        Hide(iconBot.Get());
    }
    if (reached) {
        Show(iconTop.Get(), rankData.rankIcon);
        Show(crownTop.Get(), rankData.crownIcon);
        // previous needs no test here, since reached can be true only when it is set.
        if (last) Show(iconBot.Get(), previous->rankIcon);
    }
    ShowReward(rankData, reached);
}

void Milestone::ShowReward(const RankData& rankData, bool reached) {
    engine::Image* picture = reward.Get();
    // A reached rung hides its reward just like one that grants no theme.
    if (rankData.themesReward == ThemeItemType::None || reached) {
        SetParentActive(picture, false);
        return;
    }
    const ThemeData* theme = AssetsManager::Instance().GetThemeData(rankData.themesReward);
    if (!theme) {
        DebugExtensions::LogError(*this, EnumName(rankData.themesReward) + " not found");
        SetParentActive(picture, false);
        return;
    }
    SetParentActive(picture, true);
    if (picture) picture->SetPicture(theme->cover, picture->NativeSize());
}

Milestone& Milestone::Build(engine::Transform& parent, const std::string& name) {
    using L = GameplayLook;
    engine::Image& card = Widgets::Panel(name, parent, {{}, {800, 220}}, L::Card);
    engine::Transform& root = card.GetTransform();
    auto& rung = card.GetGameObject().AddComponent<Milestone>();
    rung.process = &Widgets::Fill("Process", root, {{-300, 0}, {20, 200}}, L::BarFill);
    rung.iconTop = &Widgets::Panel("IconTop", root, {{-150, 40}, {120, 120}}, L::Gold);
    rung.crownTop = &Widgets::Panel("CrownTop", root, {{-150, 100}, {70, 40}}, L::Gold);
    rung.iconBot = &Widgets::Panel("IconBot", root, {{-150, -90}, {120, 120}}, L::Quiet);
    rung.crownBot = &Widgets::Panel("CrownBot", root, {{-150, -40}, {70, 40}}, L::Quiet);
    // The rung is named after its rank, and says so.
    Widgets::Text("RankName", root, {L::RungNameAt, L::RungNameSize}, name, L::BodyFont, L::Ink);
    engine::Image& holder = Widgets::Panel("Reward", root, {L::RungRewardAt, L::RungRewardSize}, L::Light);
    rung.reward = &Widgets::Panel("Picture", holder.GetTransform(), {{}, L::RungRewardPicture}, L::Card);
    return rung;
}

}  // namespace Ranking
