#pragma once

#include <vector>

#include "battle/stage/CityBuilding.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

// What the scene wires into the city stage.
struct CityLoadManagerFields {
    engine::WeakRef<engine::Transform> skyPoint;
    std::vector<engine::WeakRef<CityBuilding>> cityBuildings;
};

// The city stage: the building of the player's current city and one random sky environment.
class CityLoadManager : public engine::Component, public CityLoadManagerFields {
public:
    static constexpr float EnvironmentScale = 1.5f;

    void Wire(const CityLoadManagerFields& fields) { static_cast<CityLoadManagerFields&>(*this) = fields; }

    void Start() override;

    // Shows the building of the stored current city and hides the others.
    void Setup();
    // A copy of one of the catalogue's environments, drawn uniformly, under the sky point.
    void SpawnEnvironment();

private:
    static std::vector<engine::Transform*> LiveEnvironments();
};
