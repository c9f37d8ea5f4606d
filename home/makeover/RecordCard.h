#pragma once

#include "engine/core/WeakRef.h"
#include "home/makeover/BoardCard.h"

namespace SelfCare {

// A card showing one catalogue record on its board: the pose and fight cards.
template <typename Record, typename BoardType>
class RecordCard : public BoardCard {
public:
    using Board = BoardType;

    engine::WeakRef<BoardType> manager;

    void Setup(const Record& data) {
        _data = data;
        Bind(data.sprite);
    }

protected:
    Record _data;
};

}  // namespace SelfCare
