#pragma once

#include <functional>
#include <string>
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

// The game's ad bridge: records the calls in order; full-screen requests run their action at once.
class RecordingAdBridge : public IAdBridge {
public:
    void ShowInterstitial(const std::string& position, std::function<void()> actionCallBack) override {
        calls.push_back("ShowInterstitial:" + position);
        if (actionCallBack) actionCallBack();
    }
    void ShowRewardedVideo(const std::string& position, std::function<void()> actionCompleted) override {
        calls.push_back("ShowRewardedVideo:" + position);
        if (actionCompleted) actionCompleted();
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void ShowBanner() override { calls.push_back("ShowBanner"); }
    std::vector<std::string> calls;
};

// The start-up object, with the bridge absent until `bridge` is set.
class FakeAdHolder : public engine::Component, public IAdBridgeHolder {
public:
    IAdBridge* adsController() override { return bridge; }
    IAdBridge* bridge = nullptr;
};
