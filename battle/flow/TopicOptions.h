#pragma once

#include <vector>

#include "battle/flow/GameLevelManager.h"
#include "battle/flow/PickerInfo.h"
#include "foundation/content/TopicType.h"

// The outfit options of a catwalk topic, in the order Formal, Casual, Inappropriate. The slot is
// fixed by the topic, not by the item.
class TopicOptions {
public:
    static std::vector<PickerInfo> LoadTopicItemsInfo(const GameLevelManager& level, TopicType topicType);

private:
    static std::vector<PickerInfo> Suits(const SuitPosition& formal, const SuitPosition& casual,
                                         const SuitPosition& inappropriate, EquipmentType slot, TopicType topicType);
    static std::vector<PickerInfo> Hairs(const GameLevelManager& level);
    static std::vector<PickerInfo> Special(const GameLevelManager& level);
};
