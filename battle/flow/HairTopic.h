#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the hair topic.
class HairTopic : public TopicBase {
public:
    HairTopic() { topicType = TopicType::Hair; }
};
