#pragma once

#include <functional>

#include "ads/front/Advertisements.h"
#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "tests/support/FreshToolkit.h"
#include "toolkit/common/NqCommonConst.h"

namespace vestique_test {

// The shipped data, with the toolkit and the ads as if never started.
inline void FreshShippedGame() {
    FreshToolkit();
    engine::Resources::SetDataRoot(VESTIQUE_SOURCE_DIR "/data");
    NqToolKit::NqCommonConst::Reset();
    Advertisements::Reset();
}

// Steps headless frames of 1/60 s until the condition holds or the seconds have passed: work done off
// the frame (the photo's encoding) lands on the next one, as in the program.
inline bool StepUntil(engine::Engine& engine, const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (condition()) return true;
        engine.StepHeadless();
    }
    return condition();
}

}  // namespace vestique_test
