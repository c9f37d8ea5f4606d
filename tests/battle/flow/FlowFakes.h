/*
 * Records the calls a battle makes on its popups, ads, scene changer and analytics into public
 * vectors and counters, so that a test can check what was asked for and in what order. The popup
 * fakes pair FakeScreen with one popup interface and have no behaviour of their own beyond
 * recording. FakeAds also steers control flow: it runs a completion inside the call, or queues it
 * until the test calls CloseAll or EarnAll. A test reaches it through FakeAdBridgeHolder, whose
 * bridge has to be set first.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/IFindOpponentScreen.h"
#include "battle/flow/IItemSelectorPopup.h"
#include "battle/flow/IPopupEndGame.h"
#include "battle/flow/IPopupHeartProcess.h"
#include "battle/flow/IPopupMakePerfect.h"
#include "battle/flow/IPopupShowBannerCity.h"
#include "battle/flow/IPopupSpecialItem.h"
#include "battle/flow/IPupupUnlockRank.h"
#include "engine/core/Component.h"
#include "ads/bridge/IAdBridge.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/app/ISceneChanger.h"
#include "tests/battle/flow/BattleFakes.h"
#include "toolkit/analytics/NqAnalyticsHost.h"

// Recording stand-ins for the battle's later popups and for the services outside the battle scene.

struct FakeSpecialItem : FakeScreen, IPopupSpecialItem {
    // One entry per opening, in call order, so the size tells how often the offer was made.
    std::vector<SpecialPosition> offers;
    void ShowPopupSpecialItem(const SpecialPosition& specialPosition) override {
        offers.push_back(specialPosition);
        Show(false);
    }
};

struct FakeMakePerfect : FakeScreen, IPopupMakePerfect {
    int opens = 0;
    void ShowPopupPopupMakePerfect() override { ++opens; }
};

struct FakeSelector : FakeScreen, IItemSelectorPopup {
    // Holds the latest set-up only: a second Setup replaces the entries instead of adding to them.
    std::vector<ItemSelectorInfo> entries;
    void Setup(std::vector<ItemSelectorInfo>& infos) override { entries = infos; }
};

struct FakeEndGame : FakeScreen, IPopupEndGame {
    // True for a win and false for a loss. An empty list means that the popup has not opened yet,
    // which the timing tests rely on.
    std::vector<bool> ends;
    void ShowEndGamePopup(bool isWin) override { ends.push_back(isWin); }
};

struct FakeHeartProcess : FakeScreen, IPopupHeartProcess {
    std::vector<int> hearts;
    void AddHeart(int heartAmount) override { hearts.push_back(heartAmount); }
};

struct FakeUnlockRank : FakeScreen, IPupupUnlockRank {
    std::vector<int> exps;
    void AddExp(int additional) override { exps.push_back(additional); }
};

struct FakeBannerCity : FakeScreen, IPopupShowBannerCity {
    int changeButtonHides = 0;
    void HideChangeButton() override { ++changeButtonHides; }
};

struct FakeFindOpponent : FakeScreen, IFindOpponentScreen {
    std::vector<bool> randomOpponents;
    void SetRandomOpponent(bool randomOpponent) override { randomOpponents.push_back(randomOpponent); }
};

// Completes every interstitial at once unless hold is set; held ones wait in pending.
struct FakeAds : IAdBridge {
    std::vector<std::string> placements;
    int bannerHides = 0;
    void HideBanner() override { ++bannerHides; }
    void ShowBanner() override {}
    bool hold = false;
    std::vector<std::function<void()>> pending;
    // The placement is recorded before the completion runs, so an interstitial requested from
    // inside a completion is listed after the one that led to it.
    void ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) override {
        placements.push_back(placement);
        if (hold) {
            // An empty callback is queued too; CloseAll does the check before calling.
            pending.push_back(std::move(onCompleted));
        } else if (onCompleted) {
            // Runs inside the call, so whatever follows the advert has already happened or been
            // scheduled when ShowInterstitial returns.
            onCompleted();
        }
    }
    std::vector<std::string> rewardedPlacements;
    // Rewards earned later, by EarnAll, while set.
    bool holdRewards = false;
    std::vector<std::function<void()>> pendingRewards;
    void ShowRewardedVideo(const std::string& placement, std::function<void()> onEarned) override {
        rewardedPlacements.push_back(placement);
        if (holdRewards) {
            pendingRewards.push_back(std::move(onEarned));
        } else if (onEarned) {
            onEarned();
        }
    }
    void EarnAll() {
        // The queue is moved out before any reward runs. A reward that asks for another video then
        // adds to the fresh queue, not to the vector being looped over, and the new one waits for
        // the next EarnAll.
        auto earned = std::move(pendingRewards);
        pendingRewards.clear();
        for (auto& reward : earned) {
            if (reward) reward();
        }
    }
    void CloseAll() {
        auto closing = std::move(pending);
        pending.clear();
        for (auto& completion : closing) {
            if (completion) completion();
        }
    }
};

// The persistent holder of the ad bridge, as the start-up object is.
struct FakeAdBridgeHolder : engine::Component, IAdBridgeHolder {
    // Not owned. Null stands for a game without ads, and a test may clear it in mid-battle.
    IAdBridge* bridge = nullptr;
    IAdBridge* adsController() override { return bridge; }
};

struct FakeSceneChanger : engine::Component, ISceneChanger {
    std::vector<std::string> loads;
    // Only notes the name: the active scene stays as it is, so a battle goes on running after it
    // has asked to leave.
    void LoadScene(const std::string& sceneName) override { loads.push_back(sceneName); }
};

struct FakeAnalyticsHost : NqToolKit::NqAnalyticsHost {
    float TimeStart() const override { return 0.0f; }
    int UserActiveDay() const override { return 0; }
    int UserActiveSession() const override { return 1; }
    // The setters drop their value, so this still reads -1 after SetPropertyDay.
    int PropertyDay() const override { return -1; }
    void SetPropertyDay(int) override {}
    int PropertySession() const override { return -1; }
    void SetPropertySession(int) override {}
    bool IsInternetAvailability() const override { return true; }
};
