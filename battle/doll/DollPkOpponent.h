#pragma once

#include <string>
#include <vector>

#include "battle/doll/DollPKController.h"
#include "battle/flow/IOpponentDoll.h"
#include "battle/flow/SuitSet.h"

// The computer opponent's doll: it sets itself up at creation, passes nothing on, always shows the
// outfit change and keeps its pieces out of the player's battle outfit.
class DollPkOpponent : public DollPKController, public IOpponentDoll {
public:
    // Dressed and named after the battle's opponent.
    void OnCreate() override;

    void Active() override;
    void Freeze(float duration, TopicType topicType) override;
    void UnFreeze(TopicType topicType) override;
    void Equip(const std::string& itemSkin, EquipmentType equipmentType, bool useEffect) override;
    void Hit() override;

    void AIEquip(const std::vector<SuitSet>& skins) override;

protected:
    void ShareCrySide() override {}
};
