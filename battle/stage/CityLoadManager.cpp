/*
 * Prepares the stage at Start: shows the saved city's building, then puts a randomly picked
 * environment under the sky point. The two steps are independent, so a missing sky point or
 * environment leaves the building in place.
 */
#include "battle/stage/CityLoadManager.h"

#include "battle/stage/StageObjectCopy.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "foundation/content/AssetsManager.h"
#include "foundation/save/PlayerPrefsData.h"

void CityLoadManager::Start() {
    Setup();
    SpawnEnvironment();
}

void CityLoadManager::Setup() {
    const CityType currentCity = PlayerPrefsData::CurrentCity();
    for (const auto& entry : cityBuildings) {
        CityBuilding* building = entry.Get();
        if (!building) continue;
        // Every entry is set either way: entries sharing the type all show, and with no match none
        // does.
        if (building->type == currentCity) {
            building->Active();
        } else {
            building->InActive();
        }
    }
}

void CityLoadManager::SpawnEnvironment() {
    engine::Transform* sky = skyPoint.Get();
    if (!sky) {
        engine::Log::Error("[CityLoadManager] No sky point for the environment");
        return;
    }
    // Dead references are dropped before the pick, so the index always lands on a live one.
    const std::vector<engine::Transform*> environments = LiveEnvironments();
    if (environments.empty()) {
        engine::Log::Warning("[CityLoadManager] No environment to spawn");
        return;
    }
    // The upper bound has to be exclusive: three environments give 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(environments.size()));
    engine::GameObject& environment = StageObjectCopy::Instantiate(*environments[pick], *sky);
    environment.GetTransform().SetLocalScale({EnvironmentScale, EnvironmentScale, EnvironmentScale});
}

std::vector<engine::Transform*> CityLoadManager::LiveEnvironments() {
    std::vector<engine::Transform*> live;
    if (!AssetsManager::HasInstance()) return live;
    for (const auto& environment : AssetsManager::Instance().environments) {
        if (engine::Transform* transform = environment.Get()) live.push_back(transform);
    }
    return live;
}
