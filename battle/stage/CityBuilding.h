#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/content/CityType.h"

// What the scene wires into a city's building.
struct CityBuildingFields {
    CityType type = CityType::Default;
    engine::WeakRef<engine::GameObject> prefab;
};

// The building of one city on the stage.
class CityBuilding : public engine::Component, public CityBuildingFields {
public:
    void Wire(const CityBuildingFields& fields) { static_cast<CityBuildingFields&>(*this) = fields; }

    void Active();
    void InActive();
};
