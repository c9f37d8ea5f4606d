#pragma once

#include <string>

#include "foundation/content/EquipmentType.h"
#include "foundation/core/CustomDictionary.h"

// What the doll actors ask of the battle they walk in. The current battle registers itself
// while its scene is loaded.
class IDollHost {
public:
    virtual ~IDollHost() = default;

    // The battle of the loaded scene; none outside it.
    static IDollHost* Current();
    static void Register(IDollHost* host);
    // Only the registered host clears the registration.
    static void Unregister(const IDollHost* host);

    // The player's doll starts walking: camera to the centre.
    virtual void StartLevel() = 0;
    virtual void SwitchCameraToCentre() = 0;
    // The attack's hit event.
    virtual void Hit() = 0;
    // What the player's doll has put on in this battle.
    virtual CustomDictionary<EquipmentType, std::string>& Equips() = 0;

private:
    static IDollHost*& Slot();
};
