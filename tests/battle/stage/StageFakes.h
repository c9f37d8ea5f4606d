/*
 * Each fake answers from plain fields that a test sets and appends incoming calls to vectors it
 * can read back. The size of such a vector gives the number of calls, and the order is kept.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/stage/IInterfaceCanvasHost.h"
#include "battle/stage/IMaterialRenderer.h"
#include "battle/stage/IStageBattle.h"
#include "engine/core/Time.h"

// Recording stand-ins for the battle controller, the battle screen, the interface canvas holder and
// a mesh renderer.

struct FakeStageScreen : IStageScreen {
    std::vector<double> bannerHides;  // game times
    void HideBannerCity() override { bannerHides.push_back(engine::Time::GameTimeExact()); }
};

struct FakeStageBattle : IStageBattle {
    // Borrowed pointers, null until the stage is built; the engine's objects own the transforms.
    engine::Transform* centerPoint = nullptr;
    engine::Transform* dollPlayer = nullptr;
    engine::Transform* opponent = nullptr;
    bool changeTheme = false;
    // Mutable because the const GamePlayUI hands out a pointer through which calls are recorded.
    mutable FakeStageScreen screen;
    std::vector<double> idolCalls;  // game times

    engine::Transform* CenterPoint() const override { return centerPoint; }
    engine::Transform* DollPlayer() const override { return dollPlayer; }
    engine::Transform* Opponent() const override { return opponent; }
    bool ChangeTheme() const override { return changeTheme; }
    IStageScreen* GamePlayUI() const override { return &screen; }
    void StartWaitForIdolCalling() override { idolCalls.push_back(engine::Time::GameTimeExact()); }
};

struct FakeCanvasHost : IInterfaceCanvasHost {
    engine::Canvas* canvas = nullptr;
    engine::Canvas* InterfaceCanvas() const override { return canvas; }
};

struct FakeMaterialRenderer : IMaterialRenderer {
    // Repeated writes of one property stay as separate entries, so a test can see duplicates.
    std::vector<std::pair<std::string, int>> ints;
    void SetMaterialInt(const std::string& property, int value) override { ints.emplace_back(property, value); }
};
