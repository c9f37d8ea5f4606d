#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/bridge/IAdBridge.h"
#include "engine/core/Component.h"
#include "foundation/app/IAdBridgeHolder.h"
#include "foundation/ui/ICanvasBackground.h"

// The battle screen hub as the screens see it: counts the dimmer switches.
class FakeBattleScreen : public engine::Component, public ICanvasBackground {
public:
    void ActiveCanvasBackground() override { ++on; }
    void InactiveCanvasBackground() override { ++off; }
    int on = 0;
    int off = 0;
};

// The game's ad bridge: records its calls in order. An interstitial is shown while `showAds` is
// set and stays open until CloseInterstitial; otherwise none is shown and the action runs at once.
// A rewarded video pays at once.
class RecordingAdBridge : public IAdBridge {
public:
    void ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) override {
        calls.push_back("ShowRewardedVideo:" + position);
        if (actionCompleted) actionCompleted();
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) override {
        calls.push_back("ShowInterstitial " + position);
        if (showAds) {
            open.push_back(std::move(actionCallBack));
        } else if (actionCallBack) {
            actionCallBack();
        }
    }
    // Closes the oldest open interstitial; false when none is open.
    bool CloseInterstitial() {
        if (open.empty()) return false;
        std::function<void()> action = std::move(open.front());
        open.erase(open.begin());
        if (action) action();
        return true;
    }
    std::vector<std::string> calls;
    bool showAds = false;
    std::vector<std::function<void()>> open;
};

// The start-up object, with the bridge absent until `bridge` is set.
class FakeAdHolder : public engine::Component, public IAdBridgeHolder {
public:
    IAdBridge* adsController() override { return bridge; }
    IAdBridge* bridge = nullptr;
};
