#pragma once

#include <string>

#include "battle/doll/MixAndMatchDollSelfCare.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "foundation/content/EquipmentType.h"

// What the scene wires into a doll's board.
struct AvatarBoardFields {
    engine::WeakRef<SelfCare::MixAndMatchDollSelfCare> mixAndMatch;
    bool isPlayer = true;
};

// A UI doll dressed in the saved outfit whenever its board is shown; the opponent's board varies
// the look with random catalogue items and remembers what it drew.
class AvatarBoard : public engine::Component, public AvatarBoardFields {
public:
    void Wire(const AvatarBoardFields& fields) { static_cast<AvatarBoardFields&>(*this) = fields; }

    void OnEnable() override;

protected:
    void ApplySavedOutfit();
    void Apply(const std::string& skin, EquipmentType slot);
    static std::string RandomSkin(EquipmentType slot);
    // A uniform int from 0 to count - 1.
    static int Draw(int count);

private:
    void VaryOpponent();
};
