#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the hat topic.
class HatTopic : public TopicBase {
public:
    HatTopic() { topicType = TopicType::Hat; }
};
