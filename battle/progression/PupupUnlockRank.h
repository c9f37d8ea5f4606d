#pragma once

#include <array>

#include "battle/flow/IPupupUnlockRank.h"
#include "battle/popups/BattlePopup.h"
#include "battle/progression/DollRanking.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/RankData.h"

// The rank screen: the board of four dolls around the player's place, and the EXP bar toward the
// next rank, which a win fills and which raises the rank by one at most.
class PupupUnlockRank : public BattlePopup<IPupupUnlockRank> {
public:
    static constexpr const char* VideoPlacement = "video_add_exp";
    static constexpr const char* ContinuePlacement = "inter_rank_continue";
    static constexpr const char* HomePlacement = "inter_achievement_back_home";
    static constexpr int VideoExp = 100;

    engine::WeakRef<engine::Image> process;
    engine::WeakRef<engine::Label> expTMP;
    engine::WeakRef<engine::GameObject> exp;
    engine::WeakRef<engine::Image> currentRank;
    engine::WeakRef<engine::Image> nextRank;
    engine::WeakRef<engine::Image> currentCrown;
    engine::WeakRef<engine::Image> nextCrown;
    engine::WeakRef<engine::Button> continueButton;
    engine::WeakRef<engine::Button> adsButton;
    engine::WeakRef<engine::Button> homeButton;
    engine::WeakRef<engine::Button> rankButton;
    engine::WeakRef<DollRanking> dollsRanking1;
    engine::WeakRef<DollRanking> dollsRanking2;
    engine::WeakRef<DollRanking> dollsRanking3;
    engine::WeakRef<DollRanking> dollsRanking4;
    engine::WeakRef<engine::UIParticle> fxRanking;
    engine::WeakRef<engine::Button> yesBtn;
    engine::WeakRef<engine::Button> noBtn;
    engine::WeakRef<engine::GameObject> suggestPopup;

    void Start() override;
    void Show(bool usingBG) override;
    void Hide() override;
    void AddExp(int additional) override;
    void RankUp();
    void LoadDollRanking();
    void UnlockNewTheme();
    void ShowSelfCareTutorial();
    void SetupUIExpAdding();
    void SetupUIExpAddCompeted();
    void SetupUILastRank();

    // The gain of a base amount with the EXP upgrade's bonus.
    static int GainOf(int additional);

    static PupupUnlockRank& Build(engine::Transform& parent);

private:
    bool AtLastRank() const;
    // The icons and the bar of the current rank toward the next.
    void ShowRank();
    void FillEnded();
    void ShowGain(int gained);
    void BindButtons();
    static void SetButtonsActive(std::initializer_list<engine::Button*> buttons, bool active);
    void SetExpShown(bool shown);

    bool _showed = false;
    bool _showSelfCareTutorial = false;
    bool _bound = false;
};
