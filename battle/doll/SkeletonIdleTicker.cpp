/*
 * Compares game time with the due moment on each update and draws the next moment only after the
 * action has run, so a long frame causes one action, not several.
 */
#include "battle/doll/SkeletonIdleTicker.h"

#include "engine/core/Time.h"
#include "engine/random/Random.h"

void SkeletonIdleTicker::Update() {
    if (engine::Time::GameTime() < nextBlinkTime) return;
    OnDue();
    DrawNextTime();
}

void SkeletonIdleTicker::DrawNextTime() {
    nextBlinkTime = engine::Time::GameTime() + engine::Random::Range(minBlinkInterval, maxBlinkInterval);
}
