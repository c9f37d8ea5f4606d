#include "battle/flow/BattleServices.h"

#include <utility>

#include "engine/core/Engine.h"
#include "foundation/core/DebugExtensions.h"

namespace {
constexpr const char* kClass = "GamePlayManager";
}

void BattleServices::ShowInterstitial(const std::string& placement, std::function<void()> onCompleted) const {
    if (ads) {
        ads->ShowInterstitial(placement, std::move(onCompleted));
        return;
    }
    if (onCompleted) onCompleted();
}

void BattleServices::LoadScene(const std::string& sceneName) const {
    if (sceneChanger) {
        sceneChanger->LoadScene(sceneName);
        return;
    }
    if (!engine::Engine::HasCurrent()) {
        DebugExtensions::LogError(kClass, "No engine to load " + sceneName);
        return;
    }
    engine::Engine::Current().Scenes().LoadScene(sceneName);
}

void BattleServices::ShowFindOpponent(bool randomOpponent) const {
    if (!findOpponent) {
        DebugExtensions::LogError(kClass, "No find-opponent screen to start a battle");
        return;
    }
    findOpponent->SetRandomOpponent(randomOpponent);
    findOpponent->Show(false);
}

void BattleServices::HideFindOpponent() const {
    if (findOpponent) findOpponent->Hide();
}
