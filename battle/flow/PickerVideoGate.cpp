/*
 * Decides from its arguments alone, and all four conditions must hold; with a threshold of 5, day
 * 5 already qualifies.
 */
#include "battle/flow/PickerVideoGate.h"

bool PickerVideoGate::NeedsVideo(const PickerInfo& option, int pkDay, int levelShowVideoAdBattle,
                                 bool applyIdolSupport) {
    return pkDay >= levelShowVideoAdBattle && option.topicType == TopicType::Hair &&
           option.appropriateness == Appropriateness::Formal && !applyIdolSupport;
}
