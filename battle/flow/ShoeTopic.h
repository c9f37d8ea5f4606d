#pragma once

#include "battle/flow/TopicBase.h"

// The catwalk trigger of the shoe topic.
class ShoeTopic : public TopicBase {
public:
    ShoeTopic() { topicType = TopicType::Shoe; }
};
