#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "foundation/content/CityType.h"

// The building of one city on the stage.
class CityBuilding : public engine::Component {
public:
    CityType type = CityType::Default;
    engine::WeakRef<engine::GameObject> prefab;

    void Active();
    void InActive();
};
