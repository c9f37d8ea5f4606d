#pragma once

#include "battle/flow/TopicBase.h"

// The judges' mark on the catwalk: it notices the doll and does nothing.
class JugdesTopic : public TopicBase {
public:
    bool ConditionCheck() override;
    void Action() override;
};
