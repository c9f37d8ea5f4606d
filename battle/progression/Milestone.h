#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Image.h"
#include "foundation/content/RankData.h"

namespace Ranking {

// How a rung stands on the ladder.
enum class Position { First = 0, Last = 1, Middle = 2 };

// One rung of the ranks ladder: the rank reached or still locked, the fill toward it and the theme it grants.
class Milestone : public engine::Component {
public:
    RankType rankType = RankType::Beginner;
    engine::WeakRef<engine::Image> iconTop;
    engine::WeakRef<engine::Image> iconBot;
    engine::WeakRef<engine::Image> crownTop;
    engine::WeakRef<engine::Image> crownBot;
    engine::WeakRef<engine::Image> reward;
    engine::WeakRef<engine::Image> process;

    void SetData(const RankData& rankData, Position position);

    // A rung laid out under the parent, as the ladder's template.
    static Milestone& Build(engine::Transform& parent, const std::string& name);

private:
    void ShowReward(const RankData& rankData, bool reached);
};

}  // namespace Ranking
