#pragma once

#include "foundation/content/Appropriateness.h"
#include "foundation/content/TopicType.h"

// One recorded choice of a side on the catwalk.
struct ScoreTopic {
    TopicType topicType = TopicType::None;
    Appropriateness appropriateness = Appropriateness::Formal;

    ScoreTopic() = default;
    ScoreTopic(TopicType topicType, Appropriateness appropriateness)
        : topicType(topicType), appropriateness(appropriateness) {}

    bool operator==(const ScoreTopic&) const = default;
};
