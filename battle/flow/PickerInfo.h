#pragma once

#include <string>
#include <utility>
#include <vector>

#include "battle/flow/SuitSet.h"
#include "foundation/content/Appropriateness.h"
#include "foundation/content/TopicType.h"

// One outfit option of a catwalk topic; an empty sprite is an option without a preview.
struct PickerInfo {
    std::string sprite{};
    Appropriateness appropriateness = Appropriateness::Formal;
    std::vector<SuitSet> suits{};
    TopicType topicType = TopicType::None;

    PickerInfo() = default;
    PickerInfo(Appropriateness appropriateness, std::vector<SuitSet> suits, std::string preview, TopicType topicType)
        : sprite(std::move(preview)), appropriateness(appropriateness), suits(std::move(suits)), topicType(topicType) {}

    bool operator==(const PickerInfo&) const = default;
};
