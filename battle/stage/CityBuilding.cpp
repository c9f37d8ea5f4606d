/*
 * Shows or hides one city's building; an unset or destroyed one is skipped.
 */
#include "battle/stage/CityBuilding.h"

void CityBuilding::Active() {
    if (engine::GameObject* building = prefab.Get()) building->SetActive(true);
}

void CityBuilding::InActive() {
    if (engine::GameObject* building = prefab.Get()) building->SetActive(false);
}
