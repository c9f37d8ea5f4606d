#pragma once

#include <array>
#include <vector>

#include "battle/flow/GamePlayScoring.h"
#include "battle/flow/ILiveStreamPanel.h"
#include "engine/core/Component.h"
#include "foundation/content/HairPosition.h"
#include "foundation/content/SpecialPosition.h"
#include "foundation/content/SuitData.h"
#include "foundation/content/SuitPosition.h"
#include "foundation/content/ThemeItemType.h"

// The battle's themes and the suits they offer: the first theme gives every topic's Formal
// option and the special item, the second the Casual option, the third the Inappropriate one.
class GameLevelManager : public engine::Component {
public:
    static constexpr std::size_t ThemeCount = 3;

    SuitPosition TopFormal, TopCasual, TopInappropriate;
    SuitPosition BotFormal, BotCasual, BotInappropriate;
    HairPosition HairFormal, HairCasual, HairInappropriate;
    SuitPosition ShoeFormal, ShoeCasual, ShoeInappropriate;
    SpecialPosition SpecialFormal;

    // The battle whose special mode the suits decide, and the panel that shows the theme.
    void Bind(GamePlayScoring* gamePlayManager, ILiveStreamPanel* panelLiveStream);

    void OnCreate() override;
    void Start() override;

    void LoadLevelTheme();
    void LoadData();
    // The theme change paid on the theme banner.
    void ReLoadLevelTheme();
    void RecruitSkinsLevel();
    void UseTheme(ThemeItemType theme);
    int GetIdSuit(ThemeItemType theme) const;

    const std::array<ThemeItemType, ThemeCount>& Combination() const { return _combination; }

private:
    static std::array<ThemeItemType, ThemeCount> FitCombination(const std::vector<ThemeItemType>& themes);
    ThemeItemType ChooseTheme() const;
    void PutFirst(ThemeItemType theme);
    SuitData SuitOf(ThemeItemType theme) const;
    void TakeFormal(const SuitData& suit);
    void TakeCasual(const SuitData& suit);
    void TakeInappropriate(const SuitData& suit);
    static SuitPosition Bottom(const SuitPosition& bot);

    std::array<ThemeItemType, ThemeCount> _combination{};
    GamePlayScoring* gamePlayManager_ = nullptr;
    ILiveStreamPanel* panelLiveStream_ = nullptr;
};
