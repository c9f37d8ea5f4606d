#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the top topic.
class TopTopic : public TopicBase {
public:
    TopTopic() { topicType = TopicType::Top; }
};
