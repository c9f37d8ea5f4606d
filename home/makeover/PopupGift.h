#pragma once

#include "engine/core/WeakRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/ui/BaseUI.h"

namespace SelfCare {

// The coin pack: every third rewarded video watched on it pays 1000 coins; the count is stored.
class PopupGift : public BaseUI {
public:
    static constexpr int CoinValue = 1000;
    static constexpr int VideosPerPack = 3;

    engine::WeakRef<engine::Button> closeButton, adsButton;
    engine::WeakRef<engine::Label> adsCount;
    engine::WeakRef<engine::ParticleSystem> coinBurst;

    // Lays the coin pack out hidden: the count, the video button and the coin burst.
    static PopupGift& Build(engine::Transform& parent);

    void Start() override;

    void Show(bool usingBG) override;
    void Hide() override;
    void UpdateAdsCount();
    void WatchAds();
    void GetCoin();

private:
    void Close() { Hide(); }
    void AskVideo();
};

}  // namespace SelfCare
