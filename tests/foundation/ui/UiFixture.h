#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/view/UiView.h"
#include "tests/foundation/core/SceneFixture.h"
#include "tests/foundation/ui/UiFakes.h"

// Scenes "Main" and "Gameplay" (the battle) with a battle screen in the battle scene only.
class UiFixture : public SceneFixture {
protected:

    // Loads the scene; the battle comes with its screen hub.
    void Enter(const std::string& scene) {
        battleScreen = nullptr;
        build = [this, scene] {
            if (scene == "Gameplay") battleScreen = &engine.CreateObject("GamePlayUI").AddComponent<FakeBattleScreen>();
        };
        engine.Scenes().LoadScene(scene);
        build = [] {};
    }

    // A hidden screen object with a view of the given show and hide times.
    template <typename Screen>
    Screen& MakeScreen(const std::string& name, float showDuration = 0.2f, float hideDuration = 0.2f) {
        engine::GameObject& object = engine.CreateObject(name);
        engine::UiView& view = object.AddComponent<engine::UiView>();
        view.showDuration = showDuration;
        view.hideDuration = hideDuration;
        Screen& screen = object.AddComponent<Screen>();
        object.SetActive(false);
        return screen;
    }

    FakeBattleScreen* battleScreen = nullptr;
};
