#pragma once

#include "battle/flow/TopicBase.h"

// The end of the catwalk: once per battle it stops both dolls and starts the judging sequence.
class TargetTopic : public TopicBase {
public:
    bool ConditionCheck() override;
    void Action() override;

private:
    bool _action = false;
};
