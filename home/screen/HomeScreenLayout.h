#pragma once

#include "engine/core/WeakRef.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The home screen's own pieces: background, top bar, title, the mode buttons and the makeover entry.
struct HomeScreenLayout {
    engine::Button* playBtn = nullptr;
    engine::Button* duetBtn = nullptr;
    engine::Button* competitionBtn = nullptr;
    engine::Button* selfCareBtn = nullptr;
    engine::Button* taskBtn = nullptr;
    engine::Button* questBtn = nullptr;
    engine::Button* shopBtn = nullptr;
    engine::Button* profileBtn = nullptr;
    engine::GameObject* selfCareGroup = nullptr;
    engine::GameObject* cheat = nullptr;
    engine::Transform* screen = nullptr;

    static HomeScreenLayout Build(engine::Transform& canvas);
};
