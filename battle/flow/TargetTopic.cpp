/*
 * Fires on the first frame the doll is in the window; _action blocks every later one.
 */
#include "battle/flow/TargetTopic.h"

bool TargetTopic::ConditionCheck() {
    return InZWindow();
}

void TargetTopic::Action() {
    if (_action) return;
    _action = true;
    if (ICatwalkHost* host = Host()) {
        host->StopAll();
        host->PlayerCompleteCatwalk();
    }
}
