#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the accessory topic.
class AccessoryTopic : public TopicBase {
public:
    AccessoryTopic() { topicType = TopicType::Accessory; }
};
