#pragma once

#include <optional>

#include "battle/flow/ILiveStreamPanel.h"
#include "battle/popups/CommentPK.h"
#include "battle/popups/ILiveStreamStage.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/math/Vector3.h"
#include "engine/particles/UIParticle.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"

// The battle framed as a broadcast: the PK day, the theme, viewers that come as the player doll walks
// the catwalk, likes that the battle's choices raise with a short count-up, and the comment feed.
// Its start opens the battle's level record.
class PanelLiveStream : public BaseUI, public ILiveStreamPanel {
public:
    static constexpr int MaxLevel = 9999999;
    static constexpr int MaxDrawnDays = 10000;
    static constexpr float LikeCountUpDuration = 1.5f;
    static constexpr float FxDelay = 0.3f;
    static constexpr float FxShowTime = 1.0f;
    static constexpr int LikeSpread = 2;

    engine::WeakRef<engine::Label> viewAmountTMP;
    engine::WeakRef<engine::Label> likeAmountTMP;
    engine::WeakRef<engine::Label> dayNoTMP;
    engine::WeakRef<engine::Label> topicTMP;
    engine::WeakRef<CommentPK> commentPk;
    engine::WeakRef<engine::UIParticle> fx;
    // The battle the panel frames; the running battle when none is given. Not owned.
    ILiveStreamStage* stage = nullptr;

    void Start() override;
    void Update() override;

    void Show(bool usingBG) override;
    void LoadText() override;
    void CalcView();
    void CalcDistance();
    void IncreaseLikes(int like) override;
    void AddView();

    // The battle hub's view of the panel.
    void Hide() override { BaseUI::Hide(); }
    void HideView() override { BaseUI::HideView(); }
    void Active() override { BaseUI::Active(); }
    bool IsActive() const override { return GetGameObject().ActiveSelf(); }
    int CurrentLike() const override { return currentLike; }
    int CurrentView() const { return currentView; }
    int ViewAmountMax() const { return _viewAmountMax; }
    int TotalTargetLike() const { return _totalTargetLike; }
    bool IsCountingLikes() const { return _likeCoroutine.has_value(); }

    // The PK day as the panel shows it and opens the level record with.
    static int ClampedDay();

    static PanelLiveStream& Build(engine::Transform& parent);

private:
    engine::Routine CountUpLikes();
    ILiveStreamStage& Stage() const;
    void ShowLikes();
    void PlayFx();
    void StopFx();

    int _viewAmountMax = 0;
    int currentView = 0;
    float _distancePerView = 0.0f;
    int currentLike = 0;
    float _distance = 0.0f;
    float _oldViewDistance = 0.0f;
    engine::Vector3 _oldViewPlayerPosition{};
    engine::WeakRef<engine::Transform> _playerTransform;
    engine::WeakRef<engine::Transform> _targetTransform;
    std::optional<int> _likeCoroutine;
    bool _likeEnded = true;
    int _totalTargetLike = 0;
};
