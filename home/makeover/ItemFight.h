#pragma once

#include "engine/core/Event.h"
#include "foundation/content/AttackData.h"
#include "home/makeover/RecordCard.h"

namespace SelfCare {

class FightBoard;

// One fight card: the pose card's twin for a fight move (its right-hand animation), with the effect
// on the press and the move's sound last.
class ItemFight : public RecordCard<AttackData, FightBoard> {
public:
    std::string Key() const override { return _data.animationNameR; }
    engine::Event<>& OnChanged() { return onChangeAttack; }

    engine::Event<> onChangeAttack;

protected:
    bool Owned() const override;
    bool Applied() const override;
    void Try() override;
    void Apply() override;
    void Video() override;

private:
    void MarkTried();
    // Wears the move, tells the board and plays the move's sound.
    void Equip();
};

}  // namespace SelfCare
