#pragma once

#include <string>
#include <vector>

#include "battle/flow/GamePlayManager.h"
#include "battle/flow/GamePlayUI.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "platform/events/EventRecord.h"
#include "platform/testing/PlatformDriver.h"
#include "tests/battle/flow/FlowFakes.h"
#include "toolkit/analytics/NqAnalytics.h"

// The real battle scene, built by its production builder on the shipped data, with recording ads, a
// recording scene changer and a recording find-opponent screen. "Main" is an empty home.
class GameplaySceneRig {
public:
    static constexpr float Frame = 1.0f / 30.0f;

    GameplaySceneRig();
    ~GameplaySceneRig();

    // Loads the scene and runs its first frame.
    void Load();
    void Step(float seconds) { engine.StepSeconds(seconds, Frame); }

    template <typename T>
    T& Find() {
        const auto found = engine.FindAll<T>(true);
        if (found.empty()) throw std::runtime_error("not in the scene");
        return *found.front();
    }
    // By name, active or not.
    engine::GameObject* Named(const std::string& name) {
        for (engine::Transform* transform : engine.FindAll<engine::Transform>(true)) {
            if (transform->GetGameObject().Name() == name) return &transform->GetGameObject();
        }
        return nullptr;
    }
    GamePlayManager& Battle() { return *GamePlayManager::Instance(); }
    GamePlayUI& Ui() { return *Battle().gamePlayUI; }
    static bool Shown(const engine::Component& component) { return component.GetGameObject().ActiveInHierarchy(); }
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static bool Shown(const engine::Component* component) { return component && Shown(*component); }
    // A tap on a shown button; false when it is hidden.
    static bool Tap(engine::Button* button);

    std::vector<platform::EventRecord> Events(const std::string& name) const;
    std::vector<std::string> Checkpoints() const;
    int LogCount(const std::string& fragment) const;

    FakeAds ads;
    FakeFindOpponent findOpponent;
    FakeAnalyticsHost analyticsHost;
    platform::PlatformDriver driver;
    engine::Engine engine;
    NqToolKit::NqAnalytics* analytics = nullptr;
    FakeSceneChanger* sceneChanger = nullptr;

private:
    void StartPersistent();
};
