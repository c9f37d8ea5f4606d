/*
 * Counts rewarded videos toward a coin reward and keeps the popup's label in step with the stored
 * count. The video button goes through AskVideo, whose callback runs WatchAds; that adds one, pays
 * through GetCoin when the pack is full, and redraws the label. Both ad callbacks hold the popup
 * weakly, because it may be gone by the time an ad ends.
 */
#include "home/makeover/PopupGift.h"

#include "battle/progression/GameCalls.h"
#include "engine/math/Saturating.h"
#include "foundation/save/PlayerPrefsData.h"
#include "foundation/save/ResourcesManager.h"
#include "foundation/ui/ButtonBinding.h"

namespace SelfCare {

void PopupGift::Start() {
    ButtonBinding::Bind(closeButton, *this, &PopupGift::Close);
    ButtonBinding::Bind(adsButton, *this, &PopupGift::AskVideo);
}

void PopupGift::AskVideo() {
    GameCalls::Rewarded("video_coin_pack", [self = engine::WeakRef<PopupGift>(this)] {
        if (PopupGift* gift = self.Get()) gift->WatchAds();
    });
}

void PopupGift::Show(bool usingBG) {
    BaseUI::Show(usingBG);
    UpdateAdsCount();
    if (engine::ParticleSystem* burst = coinBurst.Get()) burst->GetGameObject().SetActive(false);
}

void PopupGift::UpdateAdsCount() {
    if (engine::Label* count = adsCount.Get()) {
        count->SetText(std::to_string(PlayerPrefsData::CoinPackSelfCareAdsCount()) + "/" + std::to_string(VideosPerPack));
    }
}

void PopupGift::WatchAds() {
    // With 2 stored, watched becomes 3, the store goes back to 0, 1000 coins are paid and the
    // label reads 0/3.
    const int watched = engine::Saturating::Add(PlayerPrefsData::CoinPackSelfCareAdsCount(), 1);
    PlayerPrefsData::SetCoinPackSelfCareAdsCount(watched);
    // A count that somehow went past the pack (an old or edited store) pays once and starts again.
    if (watched >= VideosPerPack) {
        PlayerPrefsData::SetCoinPackSelfCareAdsCount(0);
        GameCalls::Event("get_coin_done", "mode_name", std::string("false"));
        GetCoin();
    }
    UpdateAdsCount();
}

void PopupGift::GetCoin() {
    if (engine::ParticleSystem* burst = coinBurst.Get()) {
        burst->GetGameObject().SetActive(true);
        burst->Play();
    }
    ResourcesManager::AddCoin(CoinValue);
    GameCalls::ResourceIn(CoinValue);
}

void PopupGift::Hide() {
    // The view is hidden only inside the ad's callback, so the popup stays up until that runs.
    GameCalls::Interstitial("inter_coin_pack_close", [self = engine::WeakRef<PopupGift>(this)] {
        if (PopupGift* gift = self.Get()) gift->HideView();
    });
}

}  // namespace SelfCare
