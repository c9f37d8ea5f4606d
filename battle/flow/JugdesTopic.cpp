/*
 * Tests the same z window as the other triggers without looking at topicType, and reacts with
 * nothing.
 */
#include "battle/flow/JugdesTopic.h"

bool JugdesTopic::ConditionCheck() {
    return InZWindow();
}

void JugdesTopic::Action() {}
