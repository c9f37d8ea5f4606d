#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/content/SeriesData.h"
#include "foundation/content/ThemeItemType.h"

class PopupSeriesPK;

// One card of the series picker: the series' name, thumbnail and star price, and exactly one of play,
// unlock for stars, earn stars by a video, or one trial battle by a video.
class SeriesPrefab : public engine::Component {
public:
    static constexpr float BattleLoadDelay = 2.0f;
    // The card's play button, which the first-run tutorial spotlights.
    static constexpr const char* PlayButtonPath = "Series/PlayButton";

    engine::WeakRef<engine::Label> title;
    engine::WeakRef<engine::Label> price;
    engine::WeakRef<engine::Button> playButton, tryOnButton, adsButton, unlockButton;
    engine::WeakRef<engine::Image> thumbnail;
    // The picker the card belongs to, for its refresh and its effects.
    engine::WeakRef<PopupSeriesPK> picker;

    void Setup(const SeriesData& data);
    void Setup();
    void CallBack() { Setup(); }
    void InactivateAllButton();
    void BattleStart(ThemeItemType themeItemType);
    void LoadScene();
    void UnlockSeries();
    void TryOnSeries();
    void TryOnGameFinished();
    void WatchAdsFinished();

    const SeriesData& Data() const { return _seriesData; }
    bool HasData() const { return _hasData; }

private:
    void Play();
    void Unlock();
    void StarVideo();
    void TryOn();
    void Offer(const engine::WeakRef<engine::Button>& button, void (SeriesPrefab::*action)());
    void RefreshPicker();
    std::string SeriesName() const;

    SeriesData _seriesData;
    bool _hasData = false;
};
