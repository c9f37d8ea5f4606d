#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the bottom topic.
class BottomTopic : public TopicBase {
public:
    BottomTopic() { topicType = TopicType::Bottom; }
};
