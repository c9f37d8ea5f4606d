#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "foundation/app/IAdBridge.h"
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

// The game's ad bridge: records the banner calls in order.
class RecordingAdBridge : public IAdBridge {
public:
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
